#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace bw {

class Collider;

// One contact point between colliders a and b as Bullet reported it.
struct TouchPoint {
  Vector3 onA, onB;
  Vector3 normalOnB;  // points from b towards a
  float separation;
};

// A change in which colliders touch, found by comparing one fixed step with the last.
struct ContactEvent {
  enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
  Kind kind;
  Ref<Collider> a, b;
  std::vector<TouchPoint> points;  // for collisions: the points of the first touching substep
  Vector3 velocityA, velocityB;    // of the bodies just before that substep
};

}  // namespace bw
