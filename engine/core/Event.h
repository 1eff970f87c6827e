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
  // Removes the listeners added with this owner and leaves the rest (those authored in data, and
  // other owners'), so a component can take back what it hooked onto a control it does not own.
  void RemoveListenersOf(const Object* owner) {
    std::erase_if(listeners_, [owner](const Entry& l) { return l.owned && l.owner.get() == owner; });
  }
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
