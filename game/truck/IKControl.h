#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw {
class Animator;
}

namespace bw::game {

class Hooker;

// The driver in the cab (tagged "Driver"). His right hand follows RightHandFollow, a point that
// eases after Target: the resting marker on the wheel, the gear knob for a second on each gear or
// drive-mode change, or the crane crank while the hook holds a tree. His head, left hand and right
// foot are pinned to their markers when the scene gives them. The quality switch turns it all off
// on the lowest level (ikActive).
class IKControl : public ComponentOf<IKControl> {
 public:
  static constexpr float kReachSeconds = 1.f;

  Ref<Animator> animator;
  bool ikActive = true;
  Ref<Transform> rightHandObj;     // resting marker on the steering wheel
  Ref<Transform> RightHandFollow;  // the point the hand actually follows
  Ref<Transform> leftHandObj;      // optional
  Ref<Transform> lookObj;          // optional
  Ref<Transform> RightFootPos;     // optional
  Ref<Transform> Target;           // where RightHandFollow is heading
  Ref<Transform> GearKnob;
  Ref<Transform> Crank;
  bool Changing = false;  // a reach for the knob is under way
  Ref<Hooker> myh;

  // Reach for the knob; a reach asked for while one is under way is dropped.
  void ChangeGear();
  void HoldCrank() { Target = Crank; }
  void ReleaseCrank() { Target = rightHandObj; }

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnAnimatorIK(int layer) override;

 private:
  Routine Reach();
  void EndReach();
};

}  // namespace bw::game
