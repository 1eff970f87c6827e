/*
 * Fixes a start and a target in BeginStep, interpolates between them for each substep, and drops
 * the requests in EndStep so that they last one step. If only position or rotation was requested,
 * the other keeps its current value, not the Transform's.
 */
#include "engine/physics/KinematicMotion.h"

namespace bw {

void KinematicMotion::BeginStep(const Pose& current, const Pose& transformPose) {
  start_ = current;
  requested_ = requestedPosition_ || requestedRotation_;
  if (requested_)
    target_ = {requestedPosition_.value_or(current.position), requestedRotation_.value_or(current.rotation)};
  else
    target_ = transformPose;
}

Pose KinematicMotion::PoseAfter(int index, int count) const {
  // With 4 substeps, index 0 gives 0.25 and index 3 gives 1, so the last one lands on the target.
  float t = static_cast<float>(index + 1) / static_cast<float>(count);
  return {Vector3::Lerp(start_.position, target_.position, t),
          Quaternion::Slerp(start_.rotation, target_.rotation, t).normalized()};
}

Vector3 KinematicMotion::velocity(float stepDt) const {
  return stepDt > 0.f ? (target_.position - start_.position) / stepDt : Vector3{};
}

void KinematicMotion::EndStep() {
  requestedPosition_.reset();
  requestedRotation_.reset();
  requested_ = false;
}

}  // namespace bw
