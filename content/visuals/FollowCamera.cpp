/*
 * Trails a target from behind its smoothed ground heading. Start and large jumps place the camera
 * at once, while other frames ease towards the same points; both paths update heading_ before they
 * work out where to stand and look.
 */
#include "content/visuals/FollowCamera.h"

#include <cmath>

#include "engine/core/World.h"

namespace bw::content {

void FollowCamera::Start() { Snap(); }

void FollowCamera::Snap() {
  if (const Transform* t = target.get()) SnapTo(*t);
}

void FollowCamera::SnapTo(const Transform& t) {
  heading_ = GroundHeading(t);
  transform().SetPosition(Wanted(t));
  transform().LookAt(LookPoint(t));
}

Vector3 FollowCamera::GroundHeading(const Transform& t) const {
  Vector3 f = t.forward();
  f.y = 0.f;
  // A target pointing nearly straight up or down has no usable ground direction, so the last
  // heading stays.
  return f.magnitude() > 0.1f ? f.normalized() : heading_;
}

Vector3 FollowCamera::Wanted(const Transform& t) const {
  const Vector3 back = Quaternion::AngleAxis(sideAngle, Vector3::up()) * heading_;
  return t.position() - back * distance + Vector3::up() * height;
}

Vector3 FollowCamera::LookPoint(const Transform& t) const {
  return t.position() + Vector3::up() * lookHeight + heading_ * lookAhead;
}

void FollowCamera::LateUpdate() {
  const Transform* t = target.get();
  if (!t) return;
  if ((Wanted(*t) - transform().position()).magnitude() > snapDistance) {
    SnapTo(*t);
    return;
  }
  const float dt = world().time().deltaTime();
  // Exponential easing: the same feel at any frame rate.
  const Vector3 turned = Vector3::Lerp(heading_, GroundHeading(*t), 1.f - std::exp(-headingSharpness * dt));
  // Opposite headings can cancel out halfway, leaving nothing to normalize, so the old one is
  // kept. This comes before the position step because Wanted reads heading_.
  if (turned.magnitude() > 1e-3f) heading_ = turned.normalized();
  const Vector3 p = Vector3::Lerp(transform().position(), Wanted(*t), 1.f - std::exp(-positionSharpness * dt));
  transform().SetPosition(p);
  transform().LookAt(LookPoint(*t));
}

}  // namespace bw::content
