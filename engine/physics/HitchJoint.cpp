#include "engine/physics/HitchJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Rigidbody.h"

namespace bw {

std::unique_ptr<btTypedConstraint> HitchJoint::CreateConstraint(const Frames& f) {
  if (f.bodyB)
    return std::make_unique<btPoint2PointConstraint>(f.bodyA, *f.bodyB, ToBullet(f.pivotA), ToBullet(f.pivotB));
  auto toWorld = std::make_unique<btPoint2PointConstraint>(f.bodyA, ToBullet(f.pivotA));
  // Bullet pins the pivot where it is now; the connected anchor says where it belongs.
  toWorld->setPivotB(ToBullet(f.pivotB));
  return toWorld;
}

float HitchJoint::separation() const {
  Vector3 here = transform().TransformPoint(anchor());
  Rigidbody* b = connectedBody();
  Vector3 there = b ? b->transform().TransformPoint(connectedAnchor()) : connectedAnchor();
  return Vector3::Distance(here, there);
}

}  // namespace bw
