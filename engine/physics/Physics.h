#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"

namespace bw {

class World;

// Queries and settings on a world's physics. Rays start at `origin`, run along `direction`
// (any length but zero) for `maxDistance` metres, and never report a collider they start inside.
class Physics {
 public:
  static bool Raycast(World& world, Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                      std::uint32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  static bool Raycast(World& world, Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                      const QueryFilter& filter);
  // Every collider along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(World& world, Vector3 origin, Vector3 direction, float maxDistance,
                                            std::uint32_t layerMask = kDefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  static std::vector<RaycastHit> RaycastAll(World& world, Vector3 origin, Vector3 direction, float maxDistance,
                                            const QueryFilter& filter);
  // A sphere of `radius` swept from `origin`; `hit.point` is where it first touches.
  static bool SphereCast(World& world, Vector3 origin, float radius, Vector3 direction, float maxDistance,
                         RaycastHit& hit, std::uint32_t layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  static bool SphereCast(World& world, Vector3 origin, float radius, Vector3 direction, float maxDistance,
                         RaycastHit& hit, const QueryFilter& filter);

  static void IgnoreLayerCollision(World& world, int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(World& world, int layerA, int layerB);
  static Vector3 gravity(World& world);
  static void SetGravity(World& world, Vector3 gravity);
};

}  // namespace bw
