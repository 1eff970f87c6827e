#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw {
class Animator;
}

namespace bw::game {

class ZVC_CarControllerV3;

// The passenger in the cab. His right hand braces against its marker exactly as hard as the
// brake pedal is pressed, and each camera trigger the truck passes ("CamTrigger") makes him glance
// at the driver: after 1 s his gaze point drifts over to LookDriver, 3 s later back ahead, and
// only after another 8 s can a trigger start the next glance.
class TolvakIkControl : public ComponentOf<TolvakIkControl> {
 public:
  static constexpr float kGlanceDelay = 1.f, kGlanceHold = 3.f, kGlanceRearm = 8.f;

  Ref<Animator> animator;
  bool ikActive = true;
  Ref<Transform> rightHandObj;  // bracing marker
  Ref<Transform> LookForward;   // gaze point ahead of the truck
  Ref<Transform> LookDriver;    // gaze point on the driver
  Ref<Transform> Target;        // where the gaze point is heading
  Ref<Transform> lookObj;       // the moving gaze point
  float Weight = 0;             // right-hand IK weight: the brake pedal
  Ref<ZVC_CarControllerV3> myc;
  bool Once = false;  // a glance is running

  void Start() override;
  // After the frame's posing, so the brace follows the pedal one frame behind, as the gaze does.
  void LateUpdate() override;
  void OnDisable() override;
  void OnAnimatorIK(int layer) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Routine Glance();
};

}  // namespace bw::game
