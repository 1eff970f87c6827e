#pragma once

#include "engine/core/Math.h"

namespace bw {

class Transform;

// Analytic two-bone limb solve (shoulder-elbow-hand, hip-knee-foot). The law of cosines gives
// the root's opening angle for the distance to the target; the middle joint bends towards
// `bendHint`, a world-space direction away from the root-to-target line. Bones keep their
// lengths: a target out of reach gets the limb straightened towards it. Only rotations change.
class TwoBoneIK {
 public:
  static void Solve(Transform& root, Transform& middle, const Transform& end, Vector3 target, Vector3 bendHint);
};

}  // namespace bw
