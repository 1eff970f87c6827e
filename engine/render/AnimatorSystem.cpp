/*
 * Keeps the world's list of animators, each entered once, and has the started, active ones pose
 * themselves in each pass.
 */
#include "engine/render/AnimatorSystem.h"

#include "engine/render/Animator.h"

namespace bw {

AnimatorSystem& AnimatorSystem::Of(World& world) { return world.FindOrAddService<AnimatorSystem>(); }

void AnimatorSystem::Add(Animator& animator) {
  for (const Ref<Animator>& a : animators_)
    if (a.get() == &animator) return;
  animators_.emplace_back(&animator);
}

void AnimatorSystem::Remove(const Animator& animator) {
  for (Ref<Animator>& a : animators_)
    if (a.get() == &animator) a = nullptr;
}

void AnimatorSystem::AnimationPass() {
  std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
  // The size is read again at every step, so an animator added by a callback is looked at in this
  // same pass.
  for (size_t i = 0; i < animators_.size(); ++i)
    if (Animator* a = animators_[i].get(); a && a->started() && a->isActiveAndEnabled()) a->Animate();
}

}  // namespace bw
