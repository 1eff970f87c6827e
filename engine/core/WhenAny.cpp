/*
 * Races a list of waits: Begin and Poll ask them in order, and the first that is over goes to
 * Decide, which keeps its index and error for the caller and frees the whole list.
 */
#include "engine/core/WhenAny.h"

namespace bw {

namespace {

class AnyWait : public RoutineWait {
 public:
  explicit AnyWait(std::vector<std::unique_ptr<RoutineWait>> waits) : waits_(std::move(waits)) {}

  bool Begin(const Time& clock) override {
    if (waits_.empty()) return true;
    // One that is over on the spot wins before the later ones even start.
    for (size_t i = 0; i < waits_.size(); ++i)
      if (waits_[i]->Begin(clock)) return Decide(i);
    return false;
  }
  bool Poll(const Time& clock) override {
    for (size_t i = 0; i < waits_.size(); ++i)
      if (waits_[i]->Poll(clock)) return Decide(i);
    return false;
  }
  std::exception_ptr TakeError() override { return std::exchange(error_, nullptr); }
  int winner() const override { return winner_; }

 private:
  bool Decide(size_t i) {
    winner_ = static_cast<int>(i);
    // Taken before the clear below, which destroys the winner too; a winner that failed still
    // reports its index.
    error_ = waits_[i]->TakeError();
    waits_.clear();
    return true;
  }
  std::vector<std::unique_ptr<RoutineWait>> waits_;
  int winner_ = -1;
  std::exception_ptr error_;
};

}  // namespace

std::unique_ptr<RoutineWait> MakeWait(WhenAny any) { return std::make_unique<AnyWait>(std::move(any.waits)); }

}  // namespace bw
