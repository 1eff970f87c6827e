#pragma once

#include "engine/core/Math.h"

namespace bw {

class Transform;

// Turns a head so its forward points at a world position, by the shortest turn so the head keeps
// its tilt; `weight` (0 to 1) takes that fraction of the turn.
class HeadLookAt {
 public:
  static void Turn(Transform& head, Vector3 target, float weight);
};

}  // namespace bw
