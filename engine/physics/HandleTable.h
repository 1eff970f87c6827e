#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace bw {

// Small integer handles for components, so Bullet objects can name their owner in their user
// index without holding a pointer that could outlive it. Freed handles are reused.
template <class T>
class HandleTable {
 public:
  int Add(T& item) {
    if (!free_.empty()) {
      int h = free_.back();
      free_.pop_back();
      slots_[static_cast<size_t>(h)] = Ref<T>(&item);
      return h;
    }
    slots_.emplace_back(&item);
    return static_cast<int>(slots_.size()) - 1;
  }
  void Remove(int handle) {
    if (handle < 0 || handle >= static_cast<int>(slots_.size())) return;
    slots_[static_cast<size_t>(handle)] = nullptr;
    free_.push_back(handle);
  }
  T* Get(int handle) const {
    if (handle < 0 || handle >= static_cast<int>(slots_.size())) return nullptr;
    return slots_[static_cast<size_t>(handle)].get();
  }

 private:
  std::vector<Ref<T>> slots_;
  std::vector<int> free_;
};

}  // namespace bw
