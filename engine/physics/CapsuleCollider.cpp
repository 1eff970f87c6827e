/*
 * Turns the capsule's settings and a scale into a Bullet shape and a volume. Both take their
 * measurements from Scaled, so the shape and the volume agree.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

namespace bw {

void CapsuleCollider::SetCenter(Vector3 c) {
  center_ = c;
  ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
  radius_ = r;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  height_ = h;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  direction_ = std::clamp(axis, 0, 2);
  ShapeChanged();
}

// The radius takes the larger of the two cross scales, so the caps stay round. With radius 0.5,
// height 2, direction 1 and scale (1, 2, 3), r is 0.5 * 3 = 1.5 and the cylinder is 4 - 3 = 1.
CapsuleCollider::Extent CapsuleCollider::Scaled(Vector3 scale) const {
  float s[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
  float along = s[direction_];
  float across = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
  float r = std::fabs(radius_) * across;
  float cylinder = std::max(0.f, std::fabs(height_) * along - 2.f * r);
  return {r, cylinder};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vector3 scale) const {
  Extent e = Scaled(scale);
  if (e.radius <= 0.f) return nullptr;
  switch (direction_) {
    case 0: return std::make_unique<btCapsuleShapeX>(e.radius, e.cylinder);
    case 2: return std::make_unique<btCapsuleShapeZ>(e.radius, e.cylinder);
    default: return std::make_unique<btCapsuleShape>(e.radius, e.cylinder);
  }
}

// The two caps together make one full sphere.
float CapsuleCollider::Volume(Vector3 scale) const {
  Extent e = Scaled(scale);
  return kPi * e.radius * e.radius * (e.cylinder + 4.f / 3.f * e.radius);
}

}  // namespace bw
