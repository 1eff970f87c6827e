/*
 * Folds a list of waits into one that ends when the last of them does. Begin and Poll run the same
 * loop over the list with a different call, and an error found there is held until TakeError.
 */
#include "engine/core/WhenAll.h"

#include <algorithm>

namespace bw {

namespace {

// Waits that are over are freed at once; the whole is over when none is left.
class AllWait : public RoutineWait {
 public:
  explicit AllWait(std::vector<std::unique_ptr<RoutineWait>> waits) : waits_(std::move(waits)) {}

  bool Begin(const Time& clock) override {
    return Each([&](RoutineWait& w) { return w.Begin(clock); });
  }
  bool Poll(const Time& clock) override {
    return Each([&](RoutineWait& w) { return w.Poll(clock); });
  }
  std::exception_ptr TakeError() override { return std::exchange(error_, nullptr); }

 private:
  template <class Step>
  bool Each(Step step) {
    for (auto& w : waits_) {
      if (!w || !step(*w)) continue;
      error_ = w->TakeError();
      w.reset();
      if (error_) {
        // Ends the loop's iterators too, so the return must follow directly.
        waits_.clear();
        return true;
      }
    }
    // True for an empty list as well.
    return std::all_of(waits_.begin(), waits_.end(), [](const auto& w) { return !w; });
  }
  std::vector<std::unique_ptr<RoutineWait>> waits_;
  std::exception_ptr error_;
};

}  // namespace

std::unique_ptr<RoutineWait> MakeWait(WhenAll all) { return std::make_unique<AllWait>(std::move(all.waits)); }

}  // namespace bw
