#pragma once

#include "engine/physics/HandleTable.h"

class btCollisionObject;

namespace bw {

class Collider;
class Rigidbody;

// Finds the collider behind a Bullet object. Every Bullet object of ours carries:
//   user index   the collider's handle, or -1 on a body whose colliders are compound children
//   user index 2 the layer of its game object
//   user index 3 the handle of the body it belongs to, or -1 when it is static
class ColliderLookup {
 public:
  HandleTable<Collider>& colliders() { return colliders_; }
  HandleTable<Rigidbody>& bodies() { return bodies_; }

  // `childIndex` picks the compound child on a body; other objects ignore it.
  Collider* Resolve(const btCollisionObject& object, int childIndex) const;

 private:
  HandleTable<Collider> colliders_;
  HandleTable<Rigidbody> bodies_;
};

}  // namespace bw
