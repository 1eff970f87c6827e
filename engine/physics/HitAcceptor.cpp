/*
 * Filters Bullet query results in two stages. MayHit cheaply rejects whole objects in the
 * broadphase, and Accept resolves the exact collider and applies the full filter.
 */
#include "engine/physics/HitAcceptor.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderLookup.h"

namespace bw {

bool HitAcceptor::MayHit(const btBroadphaseProxy& proxy) const {
  const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
  // A negative user index does not name a single collider, so the object passes here and Accept
  // judges its child later.
  if (!object || object->getUserIndex() < 0) return object != nullptr;
  const Collider* c = lookup_.Resolve(*object, -1);
  return c && filter_.AcceptsKind(*c);
}

Collider* HitAcceptor::Accept(const btCollisionObject& object, int childIndex) const {
  Collider* c = lookup_.Resolve(object, childIndex);
  return c && filter_.Accepts(*c) ? c : nullptr;
}

}  // namespace bw
