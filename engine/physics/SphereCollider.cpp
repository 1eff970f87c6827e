/*
 * Builds a Bullet sphere and its volume from one scaled radius, and both setters report the change
 * through ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace bw {

void SphereCollider::SetCenter(Vector3 c) {
  center_ = c;
  ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

float SphereCollider::ScaledRadius(Vector3 scale) const {
  // Signs are dropped, so radius 0.5 at scale (1, -3, 2) gives 1.5.
  return std::fabs(radius_) * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 scale) const {
  float r = ScaledRadius(scale);
  // A zero radius or all-zero scale gives no shape.
  if (r <= 0.f) return nullptr;
  return std::make_unique<btSphereShape>(r);
}

float SphereCollider::Volume(Vector3 scale) const {
  float r = ScaledRadius(scale);
  return 4.f / 3.f * kPi * r * r * r;
}

}  // namespace bw
