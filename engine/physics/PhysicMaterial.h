#pragma once

#include <string>
#include <utility>

namespace bw {

// Surface properties of a collider. Colliders share one instance per name, so game code can tell
// ground types apart by the name of the material a ray or a contact hit.
struct PhysicMaterial {
  explicit PhysicMaterial(std::string n, float dynamic = 0.6f, float statik = 0.6f, float bounce = 0.f)
      : name(std::move(n)), dynamicFriction(dynamic), staticFriction(statik), bounciness(bounce) {}

  std::string name;
  float dynamicFriction;
  float staticFriction;
  float bounciness;
};

}  // namespace bw
