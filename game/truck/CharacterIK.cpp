/*
 * Opens a character's IK pass and pins limb ends to markers. Callers run Begin first and go on to
 * Pin only when it returns true, since Begin also settles the missing animator and the
 * switched-off case.
 */
#include "game/truck/CharacterIK.h"

namespace bw::game {

bool CharacterIK::Begin(Animator* animator, bool ikActive, const Ref<Transform>& lookObj) {
  if (!animator) return false;
  if (!ikActive) {
    animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 0.f);
    animator->SetIKRotationWeight(AvatarIKGoal::RightHand, 0.f);
    animator->SetLookAtWeight(0.f);
    return false;
  }
  // With no target the gaze weight is left as it was, and the caller still poses the limbs.
  if (lookObj) {
    animator->SetLookAtWeight(1.f);
    animator->SetLookAtPosition(lookObj->position());
  }
  return true;
}

void CharacterIK::Pin(Animator& animator, AvatarIKGoal goal, const Transform& marker, float weight) {
  animator.SetIKPositionWeight(goal, weight);
  animator.SetIKRotationWeight(goal, weight);
  animator.SetIKPosition(goal, marker.position());
  animator.SetIKRotation(goal, marker.rotation());
}

}  // namespace bw::game
