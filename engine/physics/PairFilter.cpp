/*
 * Judges a pair from data on the Bullet objects: user index 3 names the body, user index 2 the
 * layer, and a missing contact response marks a trigger.
 */
#include "engine/physics/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace bw {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  if (!a || !b) return false;
  int bodyA = a->getUserIndex3(), bodyB = b->getUserIndex3();
  // Objects without a body have a negative index, and two of those must not count as one body.
  if (bodyA >= 0 && bodyA == bodyB) return false;
  if (layers_.Ignored(a->getUserIndex2(), b->getUserIndex2())) return false;
  if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) {
    bool trigger = !a->hasContactResponse() || !b->hasContactResponse();
    bool onBody = bodyA >= 0 || bodyB >= 0;
    return trigger && onBody;
  }
  return true;
}

}  // namespace bw
