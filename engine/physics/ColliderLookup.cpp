/*
 * Finds the collider behind a Bullet object, either directly by its handle or through its body and
 * the child index; unknown handles lead to null.
 */
#include "engine/physics/ColliderLookup.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace bw {

Collider* ColliderLookup::Resolve(const btCollisionObject& object, int childIndex) const {
  if (object.getUserIndex() >= 0) return colliders_.Get(object.getUserIndex());
  Rigidbody* body = bodies_.Get(object.getUserIndex3());
  return body ? body->ColliderAtChild(childIndex) : nullptr;
}

}  // namespace bw
