#pragma once

#include "engine/core/Math.h"

namespace bw {

// A rigid placement without scale: where physics puts bodies and shapes.
struct Pose {
  Vector3 position;
  Quaternion rotation;

  Vector3 operator*(Vector3 point) const { return position + rotation * point; }
  Pose operator*(const Pose& inner) const {
    return {position + rotation * inner.position, (rotation * inner.rotation).normalized()};
  }
  Pose Inverse() const {
    Quaternion inv = Quaternion::Inverse(rotation);
    return {inv * -position, inv};
  }
  // Equal within `tolerance` metres and about the same angle in radians; poses recomposed from
  // a hierarchy differ in their last bits even when nothing moved.
  bool Near(const Pose& o, float tolerance = 1e-5f) const {
    float dot = rotation.x * o.rotation.x + rotation.y * o.rotation.y + rotation.z * o.rotation.z +
                rotation.w * o.rotation.w;
    return (position - o.position).sqrMagnitude() <= tolerance * tolerance &&
           std::fabs(dot) >= 1.f - tolerance * tolerance;
  }
};

}  // namespace bw
