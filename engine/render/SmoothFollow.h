#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw {

// The classic smooth chase camera. After each frame's animation it eases its own yaw towards the
// target's and its height towards the target's plus `height`, sits `distance` behind the target
// along that eased yaw on the ground plane, and looks at the target. It reads its current yaw and
// height from its own transform, so a camera handed over from another view swings in from where
// it is. The first frame it has a target it goes straight to its place, so a scene does not open
// with the camera flying in from wherever it was authored.
class SmoothFollow : public ComponentOf<SmoothFollow> {
 public:
  Ref<Transform> target;
  float distance = 10.f;
  float height = 5.f;
  float rotationDamping = 3.f;  // per second
  float heightDamping = 2.f;    // per second
  bool snapAtStart = true;

  // Straight to the place the easing heads for, looking at the target.
  void Snap();
  void LateUpdate() override;

 private:
  // Places the camera behind the target at this yaw and height.
  void Place(const Transform& t, float yaw, float y);
  bool placed_ = false;  // a copy of a camera already in place carries on easing
};

}  // namespace bw
