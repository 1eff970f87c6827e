#include "engine/render/SmoothFollow.h"

#include <vector>

#include "engine/core/ComponentPass.h"
#include "engine/core/World.h"

namespace bw {

void SmoothFollow::Start() {
  if (targetName.empty()) return;
  if (GameObject* found = world().Find(targetName)) target = found->transform();
  else world().log().Warning(name() + ": SmoothFollow: no object named \"" + targetName + "\" to follow");
  // In place before the first physics step, so nothing the camera would only pass on its way
  // there (the ground under the origin) touches it.
  if (snapAtStart && target) Snap();
}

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
  // Untouched since this follower left it: carry on along the path. Moved by anyone else (a view
  // that held the camera): ease in from where it is now.
  const bool ownPath = placed_ && transform().worldStamp() == shownStamp_;
  const float fromYaw = ownPath ? pathYaw_ : transform().eulerAngles().y;
  const float fromY = ownPath ? path_.y : transform().position().y;
  const float dt = world().time().deltaTime();
  const float yaw = mathf::LerpAngle(fromYaw, t->eulerAngles().y, rotationDamping * dt);
  const float y = mathf::Lerp(fromY, t->position().y + height, heightDamping * dt);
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
  path_ = at;
  pathYaw_ = yaw;
  shownStamp_ = self.worldStamp();
  RunAdjusters();
}

void SmoothFollow::RunAdjusters() {
  // Most cameras have none: finding that out makes no list.
  if (!gameObject().GetComponent<FollowAdjuster>()) return;
  ForEachComponentOf(gameObject(), components_, [this](Component& c) {
    if (auto* adjuster = dynamic_cast<FollowAdjuster*>(&c); adjuster && c.isActiveAndEnabled()) adjuster->AfterFollow(*this);
  });
}

void SmoothFollow::ShowAt(Vector3 position) {
  transform().SetPosition(position);
  shownStamp_ = transform().worldStamp();
}

}  // namespace bw
