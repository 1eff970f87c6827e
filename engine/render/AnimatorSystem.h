#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace bw {

class Animator;

// The world's animation pass: every enabled Animator on an active object, once per frame after
// the routines and before LateUpdate. Made on first use.
class AnimatorSystem : public WorldService {
 public:
  static AnimatorSystem& Of(World& world);

  void Add(Animator& animator);
  void Remove(const Animator& animator);

  void AnimationPass() override;

 private:
  // The pass walks the list by index while callbacks run, so leaving clears a slot; slots are
  // dropped at the start of the next pass.
  std::vector<Ref<Animator>> animators_;
};

}  // namespace bw
