#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Pose.h"

class btCollisionShape;

namespace bw {

// One solid collider of a body: its shape, its pose in the body's object frame, its volume.
struct MassElement {
  const btCollisionShape* shape;
  Pose pose;
  float volume;
};

struct MassProperties {
  Vector3 centerOfMass;  // in the body's object frame
  Vector3 inertia;       // diagonal of the inertia tensor about the centre of mass, body axes
};

// Spreads the mass over the elements by volume, as the engine does for a body's colliders. The
// centre of mass is the elements' centroid unless `centerOfMass` fixes it. Products of inertia are
// dropped: bodies here are near-symmetric and Bullet integrates a diagonal tensor.
MassProperties ComputeMassProperties(const std::vector<MassElement>& elements, float mass,
                                     const std::optional<Vector3>& centerOfMass);

}  // namespace bw
