/*
 * Calls registered components in order; Remove only blanks an entry's owner, and Notify erases
 * blanked entries after its loop, so indices hold while listeners run.
 */
#include "engine/physics/SubstepListeners.h"

#include <algorithm>

namespace bw {

void SubstepListeners::Add(Component& owner, PhysicsSubstepListener& listener) {
  // A repeated Add keeps the first place; after Remove, the component joins again at the end.
  for (const Entry& e : entries_)
    if (e.owner.get() == &owner) return;
  entries_.push_back({Ref<Component>(&owner), &listener});
}

void SubstepListeners::Remove(const Component& owner) {
  for (Entry& e : entries_)
    if (e.owner.get() == &owner) e.owner = nullptr;
}

void SubstepListeners::Notify(float dt) {
  // Index loop: a listener may register another one while we call it.
  for (size_t i = 0; i < entries_.size(); ++i) {
    Component* owner = entries_[i].owner.get();
    if (owner && owner->isActiveAndEnabled()) entries_[i].listener->OnPhysicsSubstep(dt);
  }
  std::erase_if(entries_, [](const Entry& e) { return !e.owner; });
}

}  // namespace bw
