/*
 * Receives Bullet's ray hits one by one, resolves each to a Collider through the acceptor, and
 * keeps either the nearest so far or a list of them.
 */
#include "engine/physics/RayHitCollector.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"

namespace bw {

namespace {
// For a compound child Bullet puts the child index where a triangle index would go, and -1 beside it.
int ChildIndexOf(const btCollisionWorld::LocalShapeInfo* info) {
  return info && info->m_shapePart == -1 ? info->m_triangleIndex : -1;
}
}  // namespace

RayHitCollector::RayHitCollector(const HitAcceptor& acceptor, bool nearestOnly)
    : acceptor_(acceptor), nearestOnly_(nearestOnly) {}

bool RayHitCollector::needsCollision(btBroadphaseProxy* proxy) const { return acceptor_.MayHit(*proxy); }

btScalar RayHitCollector::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
  const btCollisionObject& object = *result.m_collisionObject;
  Collider* c = acceptor_.Accept(object, ChildIndexOf(result.m_localShapeInfo));
  if (!c) return m_closestHitFraction;
  btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                        : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
  Hit hit{Ref<Collider>(c), FromBullet(normal.normalized()), static_cast<float>(result.m_hitFraction)};
  m_collisionObject = &object;
  if (nearestOnly_) {
    nearest_ = hit;
    hasNearest_ = true;
    // Bullet skips hits beyond this fraction, so a later hit is nearer and may simply overwrite
    // the last.
    m_closestHitFraction = result.m_hitFraction;
  } else {
    // The fraction stays at its starting value, so the ray keeps its full length and farther hits
    // are reported too.
    hits_.push_back(hit);
  }
  return m_closestHitFraction;
}

}  // namespace bw
