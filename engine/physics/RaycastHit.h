#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicMaterial.h"

namespace bw {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.f;  // along the ray from its origin (for sweeps: how far the shape moved)
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;                  // null for static colliders
  std::shared_ptr<PhysicMaterial> material;  // the collider's, null for the default surface

  // The body's transform when there is a body, else the collider's; null once it is gone.
  Transform* transform() const;
};

}  // namespace bw
