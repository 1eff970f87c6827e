#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace bw {

// A list of listeners, as UI controls and scene-wide notifications use them. Listeners added
// with an owner are skipped once the owner is gone, so a destroyed component is never called.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener fn) { listeners_.push_back({std::move(fn), {}, false}); }
  void AddListener(const Ref<Object>& owner, Listener fn) {
    listeners_.push_back({std::move(fn), owner, true});
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(Args... args) const {
    // Copy first: a listener may add or remove listeners of this very event.
    auto snapshot = listeners_;
    for (const auto& l : snapshot) {
      if (l.owned && !l.owner) continue;
      l.fn(args...);
    }
  }

 private:
  struct Entry {
    Listener fn;
    Ref<Object> owner;
    bool owned;
  };
  std::vector<Entry> listeners_;
};

}  // namespace bw
