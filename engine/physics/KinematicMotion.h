#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/Pose.h"

namespace bw {

// Where a kinematic body goes during one fixed step. It moves from where it is to its target in
// even steps over the substeps, so Bullet sees a steady velocity and pushes what it meets. The
// target is the MovePosition/MoveRotation request, else the Transform.
class KinematicMotion {
 public:
  void RequestPosition(Vector3 p) { requestedPosition_ = p; }
  void RequestRotation(Quaternion q) { requestedRotation_ = q.normalized(); }

  void BeginStep(const Pose& current, const Pose& transformPose);
  // The pose at the end of substep `index` (0-based) of `count`.
  Pose PoseAfter(int index, int count) const;
  Vector3 velocity(float stepDt) const;
  // True when the step was driven by a request, so the Transform must be moved to follow.
  bool requested() const { return requested_; }
  void EndStep();

 private:
  std::optional<Vector3> requestedPosition_;
  std::optional<Quaternion> requestedRotation_;
  Pose start_, target_;
  bool requested_ = false;
};

}  // namespace bw
