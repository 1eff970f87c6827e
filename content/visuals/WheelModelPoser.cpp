/*
 * Copies a wheel's pose onto this object, shifting it along the collider's axes so the wheel's
 * spin never swings the offset round.
 */
#include "content/visuals/WheelModelPoser.h"

#include "engine/core/Transform.h"

namespace bw::content {

void WheelModelPoser::LateUpdate() {
  const WheelCollider* w = wheel.get();
  if (!w) return;
  Vector3 position;
  Quaternion rotation;
  w->GetWorldPose(position, rotation);
  transform().SetPositionAndRotation(position + w->transform().TransformDirection(offset), rotation);
}

}  // namespace bw::content
