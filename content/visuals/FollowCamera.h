#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw::content {

// A chase camera: it keeps behind and above its target, a little round to one side of its
// heading on the ground, closing the gap smoothly so bumps and turns do not shake the view, and
// looks at a point a little ahead of the target. A target that jumps away (a stage restart) is
// followed at once instead of flown after.
class FollowCamera : public ComponentOf<FollowCamera> {
 public:
  Ref<Transform> target;
  float distance = 9.f;         // behind the target
  float sideAngle = 18.f;       // degrees round from straight behind, towards the left side
  float height = 8.f;           // above the target's origin
  float lookHeight = 0.5f;      // the point looked at, above the target's origin
  float lookAhead = 3.f;        // and ahead of it
  float positionSharpness = 5.f;  // per second: how quickly the camera closes the gap
  float headingSharpness = 2.f;   // per second: how quickly it swings round behind a turn
  float snapDistance = 40.f;

  // Straight to its place behind the target, looking at it; the first frame needs no easing in.
  void Snap();
  void Start() override;
  void LateUpdate() override;

 private:
  void SnapTo(const Transform& t);
  Vector3 Wanted(const Transform& t) const;
  Vector3 LookPoint(const Transform& t) const;
  // The target's forward flattened onto the ground; the last one when it points straight up.
  Vector3 GroundHeading(const Transform& t) const;

  Vector3 heading_ = Vector3::forward();
};

}  // namespace bw::content
