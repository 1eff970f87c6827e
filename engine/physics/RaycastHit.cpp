/*
 * Resolves a hit to a Transform, asking the body first because a collider may sit on a child
 * object.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace bw {

Transform* RaycastHit::transform() const {
  if (Rigidbody* body = rigidbody.get()) return &body->transform();
  if (Collider* c = collider.get()) return &c->transform();
  return nullptr;
}

}  // namespace bw
