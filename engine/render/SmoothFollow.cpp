#include "engine/render/SmoothFollow.h"

#include "engine/core/World.h"

namespace bw {

void SmoothFollow::Snap() {
  const Transform* t = target.get();
  if (!t) return;
  Place(*t, t->eulerAngles().y, t->position().y + height);
}

void SmoothFollow::LateUpdate() {
  const Transform* t = target.get();
  if (!t) return;
  if (!placed_ && snapAtStart) {
    Snap();
    return;
  }
  const float dt = world().time().deltaTime();
  const float yaw = mathf::LerpAngle(transform().eulerAngles().y, t->eulerAngles().y, rotationDamping * dt);
  const float y = mathf::Lerp(transform().position().y, t->position().y + height, heightDamping * dt);
  Place(*t, yaw, y);
}

void SmoothFollow::Place(const Transform& t, float yaw, float y) {
  placed_ = true;
  const Vector3 goal = t.position();
  Vector3 at = goal - Quaternion::Euler(0.f, yaw, 0.f) * Vector3::forward() * distance;
  at.y = y;
  Transform& self = transform();
  self.SetPosition(at);
  // Right on top of the target there is no direction to look in; the last one stands.
  if ((goal - at).sqrMagnitude() > 1e-8f) self.LookAt(goal);
}

}  // namespace bw
