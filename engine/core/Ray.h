#pragma once

#include "engine/core/Math.h"

namespace bw {

// A half-line: an origin and a unit direction (zero when made from a zero vector).
struct Ray {
  Ray() = default;
  Ray(Vector3 origin, Vector3 direction);

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }

  Vector3 origin;
  Vector3 direction = Vector3::forward();
};

}  // namespace bw
