/*
 * LateUpdate copies the pedal into Weight and drifts lookObj toward Target, and the IK callback
 * pins the hand with that weight. Glance only changes where Target points, so the gaze moves
 * gradually through the drift. Once blocks a second glance until the first has run its full 12 s
 * (1 + 3 + 8).
 */
#include "game/truck/TolvakIkControl.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "game/common/SceneNames.h"
#include "game/truck/CharacterIK.h"
#include "game/truck/MarkerFollower.h"
#include "game/truck/PlayerTruck.h"
#include "game/truck/ZVC_CarControllerV3.h"

namespace bw::game {

void TolvakIkControl::Start() {
  animator = GetComponent<Animator>();
  myc = PlayerTruck(world());
  Target = LookForward;
}

void TolvakIkControl::LateUpdate() {
  if (myc) Weight = myc->brakeInput;
  if (lookObj && Target) MarkerFollower::Drift(*lookObj, *Target, world().time().deltaTime());
}

void TolvakIkControl::OnAnimatorIK(int) {
  Animator* a = animator.get();
  if (!CharacterIK::Begin(a, ikActive, lookObj)) return;
  if (rightHandObj) CharacterIK::Pin(*a, AvatarIKGoal::RightHand, *rightHandObj, Weight);
}

void TolvakIkControl::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag(tags::kCamTrigger) || Once) return;
  Once = true;
  StartCoroutine(Glance());
}

Routine TolvakIkControl::Glance() {
  co_await WaitSeconds{kGlanceDelay};
  Target = LookDriver;
  co_await WaitSeconds{kGlanceHold};
  Target = LookForward;
  co_await WaitSeconds{kGlanceRearm};
  Once = false;
}

void TolvakIkControl::OnDisable() {
  // Hiding the passenger stops the glance; let the next trigger start a fresh one.
  if (!Once) return;
  // The stopped routine can no longer clear Once itself; without the reset below, later triggers
  // would be ignored.
  StopAllCoroutines();
  Target = LookForward;
  Once = false;
}

}  // namespace bw::game
