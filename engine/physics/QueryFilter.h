#pragma once

#include <cstdint>
#include <functional>

#include "engine/physics/PhysicsLayers.h"

namespace bw {

class Collider;
class Rigidbody;

// Which colliders a ray or sweep may hit.
struct QueryFilter {
  std::uint32_t layerMask = kDefaultRaycastLayers;
  QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore;
  // Optional last word on each candidate; false skips it and the query looks further.
  std::function<bool(const Collider&)> accept;

  // Everything the mask allows except the colliders of `body` (a vehicle's own chassis).
  static QueryFilter IgnoringBody(const Rigidbody& body, std::uint32_t layerMask = kDefaultRaycastLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

  // Layer and trigger rules only: what can be told before knowing which child of a body was hit.
  bool AcceptsKind(const Collider& c) const;
  bool Accepts(const Collider& c) const;
};

}  // namespace bw
