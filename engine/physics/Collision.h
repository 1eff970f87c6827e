#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace bw {

struct ContactPoint {
  Vector3 point;           // world space, between the two surfaces
  Vector3 normal;          // from the other collider towards this one
  float separation = 0.f;  // negative while the surfaces overlap
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

// What OnCollisionEnter receives: the other side of a new contact, as this side sees it.
class Collision {
 public:
  Ref<Collider> collider;      // the other collider
  Ref<GameObject> gameObject;  // the other collider's object
  Ref<Rigidbody> rigidbody;    // the other collider's body; null when it is static
  std::vector<ContactPoint> contacts;
  // This side's velocity minus the other side's, both taken before the contact was resolved.
  Vector3 relativeVelocity;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace bw
