#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/WheelCollider.h"

namespace bw::content {

// Puts this object where a bare WheelCollider's wheel is every frame, turned as it steers and
// spins: for wheels without a vehicle wheel component to pose their model (the trailer's). The
// offset, along the collider's own axes, draws a second axle's tyre off the same collider.
class WheelModelPoser : public ComponentOf<WheelModelPoser> {
 public:
  Ref<WheelCollider> wheel;
  Vector3 offset;

  void LateUpdate() override;
};

}  // namespace bw::content
