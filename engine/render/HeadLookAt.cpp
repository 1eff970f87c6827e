/*
 * Adds a partial world-space turn on top of the head's current rotation.
 */
#include "engine/render/HeadLookAt.h"

#include "engine/core/Transform.h"

namespace bw {

void HeadLookAt::Turn(Transform& head, Vector3 target, float weight) {
  const Vector3 toTarget = target - head.position();
  // A target at the head's own position gives no direction to face.
  if (weight <= 0.f || toTarget.sqrMagnitude() < 1e-10f) return;
  const Quaternion now = head.rotation();
  const Quaternion facing = Quaternion::FromToRotation(head.forward(), toTarget) * now;
  head.SetRotation(Quaternion::Slerp(now, facing, weight));
}

}  // namespace bw
