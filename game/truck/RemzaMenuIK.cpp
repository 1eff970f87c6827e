/*
 * Poses the menu character in the IK pass, pinning the right hand when it has a marker. While
 * lookObj is empty, Update searches for the crow by name each frame; a target set in the scene
 * means no search at all.
 */
#include "game/truck/RemzaMenuIK.h"

#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "game/common/SceneNames.h"
#include "game/truck/CharacterIK.h"

namespace bw::game {

void RemzaMenuIK::Start() { animator = GetComponent<Animator>(); }

void RemzaMenuIK::Update() {
  if (lookObj) return;
  if (GameObject* crow = world().Find(names::kCrowClone)) lookObj = &crow->transform();
}

void RemzaMenuIK::OnAnimatorIK(int) {
  Animator* a = animator.get();
  if (!CharacterIK::Begin(a, ikActive, lookObj)) return;
  if (rightHandObj) CharacterIK::Pin(*a, AvatarIKGoal::RightHand, *rightHandObj);
}

}  // namespace bw::game
