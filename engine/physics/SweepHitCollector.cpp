/*
 * Narrows a Bullet sweep to its nearest accepted hit, filtering proxies first and then asking the
 * acceptor for the collider.
 */
#include "engine/physics/SweepHitCollector.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"

namespace bw {

bool SweepHitCollector::needsCollision(btBroadphaseProxy* proxy) const { return acceptor_.MayHit(*proxy); }

btScalar SweepHitCollector::addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) {
  // Returning the unchanged fraction lets the sweep go on to shapes farther along.
  if (result.m_hitFraction <= btScalar(0)) return m_closestHitFraction;
  const btCollisionObject& object = *result.m_hitCollisionObject;
  const auto* info = result.m_localShapeInfo;
  // A shape part of -1 means the index names a compound's child, not a triangle.
  int child = info && info->m_shapePart == -1 ? info->m_triangleIndex : -1;
  Collider* c = acceptor_.Accept(object, child);
  if (!c) return m_closestHitFraction;
  btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                        : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
  collider_ = c;
  normal_ = FromBullet(normal.normalized());
  point_ = FromBullet(result.m_hitPointLocal);  // Bullet names it local; it is in world space
  // Bullet drops hits beyond this fraction, so a later accepted hit can simply overwrite this one.
  m_closestHitFraction = result.m_hitFraction;
  return m_closestHitFraction;
}

}  // namespace bw
