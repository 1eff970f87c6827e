#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include "engine/physics/LayerCollisionMatrix.h"

namespace bw {

// Decides which Bullet objects are tested against each other: never two pieces of one body,
// never layers the matrix ignores, and between objects that do not move (static colliders,
// kinematic bodies) only when a trigger on a body is involved.
class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const LayerCollisionMatrix& layers) : layers_(layers) {}
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

 private:
  const LayerCollisionMatrix& layers_;
};

}  // namespace bw
