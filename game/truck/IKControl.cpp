#include "game/truck/IKControl.h"

#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "game/common/SceneNames.h"
#include "game/logging/Hooker.h"
#include "game/truck/CharacterIK.h"
#include "game/truck/MarkerFollower.h"

namespace bw::game {

void IKControl::Start() {
  animator = GetComponent<Animator>();
  if (RightHandFollow && rightHandObj)
    RightHandFollow->SetPositionAndRotation(rightHandObj->position(), rightHandObj->rotation());
  Target = rightHandObj;
  if (GameObject* canvas = world().Find(names::kCanvas)) myh = canvas->GetComponent<Hooker>();
}

void IKControl::Update() {
  if (RightHandFollow && Target) MarkerFollower::Follow(*RightHandFollow, *Target, world().time().deltaTime());
}

void IKControl::ChangeGear() {
  // A hidden driver has no hand to move, and could not run the reach's timer.
  if (Changing || !gameObject().activeInHierarchy()) return;
  Changing = true;
  Target = GearKnob;
  StartCoroutine(Reach());
}

Routine IKControl::Reach() {
  co_await WaitSeconds{kReachSeconds};
  EndReach();
}

void IKControl::EndReach() {
  Target = myh && myh->Connected ? Crank : rightHandObj;
  Changing = false;
}

void IKControl::OnDisable() {
  // Hiding the driver stops the reach's timer; finish the reach now so the next one is not
  // dropped for ever.
  if (!Changing) return;
  StopAllCoroutines();
  EndReach();
}

void IKControl::OnAnimatorIK(int) {
  Animator* a = animator.get();
  if (!CharacterIK::Begin(a, ikActive, lookObj)) return;
  if (rightHandObj && RightHandFollow) CharacterIK::Pin(*a, AvatarIKGoal::RightHand, *RightHandFollow);
  if (leftHandObj) CharacterIK::Pin(*a, AvatarIKGoal::LeftHand, *leftHandObj);
  if (RightFootPos) CharacterIK::Pin(*a, AvatarIKGoal::RightFoot, *RightFootPos);
}

}  // namespace bw::game
