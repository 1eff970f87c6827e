#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Animator.h"

namespace bw::game {

// The IK-pass steps the cab and menu characters share.
class CharacterIK {
 public:
  // Without an animator there is nothing to pose; with IK off the right hand and the gaze let go.
  // Otherwise the head looks at `lookObj` when there is one. True when the caller goes on posing.
  static bool Begin(Animator* animator, bool ikActive, const Ref<Transform>& lookObj);
  // Pins a limb end to a marker's position and rotation.
  static void Pin(Animator& animator, AvatarIKGoal goal, const Transform& marker, float weight = 1.f);
};

}  // namespace bw::game
