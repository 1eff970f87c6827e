#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/BulletConvert.h"

namespace bw {

namespace {
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
}  // namespace

void BoxCollider::SetCenter(Vector3 c) {
  center_ = c;
  ShapeChanged();
}

void BoxCollider::SetSize(Vector3 s) {
  size_ = s;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 scale) const {
  Vector3 half = Abs(Vector3::Scale(size_, scale)) * 0.5f;
  float smallest = std::min({half.x, half.y, half.z});
  if (smallest <= 0.f) return nullptr;
  auto box = std::make_unique<btBoxShape>(ToBullet(half));
  // Bullet rounds a box's edges by its margin inside the box; thin boards need a thinner one.
  box->setMargin(std::min(btScalar(0.04), btScalar(smallest * 0.2f)));
  return box;
}

float BoxCollider::Volume(Vector3 scale) const {
  Vector3 s = Abs(Vector3::Scale(size_, scale));
  return s.x * s.y * s.z;
}

}  // namespace bw
