#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/HitAcceptor.h"

namespace bw {

class Collider;

// The nearest accepted hit of a swept shape. Shapes it overlaps where the sweep starts are not
// hits, as in the engine.
class SweepHitCollector : public btCollisionWorld::ConvexResultCallback {
 public:
  explicit SweepHitCollector(const HitAcceptor& acceptor) : acceptor_(acceptor) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;

  bool found() const { return collider_.get() != nullptr; }
  const Ref<Collider>& collider() const { return collider_; }
  Vector3 point() const { return point_; }
  Vector3 normal() const { return normal_; }
  float fraction() const { return static_cast<float>(m_closestHitFraction); }

 private:
  const HitAcceptor& acceptor_;
  Ref<Collider> collider_;
  Vector3 point_, normal_;
};

}  // namespace bw
