#pragma once

#include <concepts>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsSubstepListener.h"

namespace bw {

// The components that want a call before every physics substep, in the order they asked.
// A listener is always its own component, so it is called only while that component lives;
// disabled components and those on inactive objects are skipped.
class SubstepListeners {
 public:
  template <class T>
    requires std::derived_from<T, Component> && std::derived_from<T, PhysicsSubstepListener>
  void Add(T& component) {
    Add(static_cast<Component&>(component), static_cast<PhysicsSubstepListener&>(component));
  }
  void Remove(const Component& owner);
  void Notify(float dt);

 private:
  struct Entry {
    Ref<Component> owner;
    PhysicsSubstepListener* listener;  // `owner` itself: valid exactly while owner reads non-null
  };
  void Add(Component& owner, PhysicsSubstepListener& listener);

  std::vector<Entry> entries_;
};

}  // namespace bw
