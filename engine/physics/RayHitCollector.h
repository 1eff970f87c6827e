#pragma once

#include <span>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/HitAcceptor.h"

namespace bw {

class Collider;

// Collects the ray hits the filter accepts: only the nearest, or all of them. A rejected hit
// does not shorten the ray, so what lies behind it is still found.
class RayHitCollector : public btCollisionWorld::RayResultCallback {
 public:
  struct Hit {
    Ref<Collider> collider;
    Vector3 normal;
    float fraction;
  };

  RayHitCollector(const HitAcceptor& acceptor, bool nearestOnly);

  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

  // The nearest hit alone is kept in place, so a wheel's ray every substep allocates nothing.
  std::span<const Hit> hits() const {
    return nearestOnly_ ? std::span<const Hit>(&nearest_, hasNearest_ ? 1 : 0) : std::span<const Hit>(hits_);
  }

 private:
  const HitAcceptor& acceptor_;
  bool nearestOnly_;
  std::vector<Hit> hits_;
  Hit nearest_{};
  bool hasNearest_ = false;
};

}  // namespace bw
