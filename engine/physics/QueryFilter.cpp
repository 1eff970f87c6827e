/*
 * Decides whether a collider counts for a query: layer and trigger rules first, then the optional
 * callback.
 */
#include "engine/physics/QueryFilter.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace bw {

QueryFilter QueryFilter::IgnoringBody(const Rigidbody& body, std::uint32_t layerMask,
                                      QueryTriggerInteraction triggers) {
  // By identity, not by pointer: the filter may outlive the body.
  unsigned long long ignored = body.instanceId();
  return {layerMask, triggers, [ignored](const Collider& c) {
            const Rigidbody* attached = c.attachedRigidbody();
            return !attached || attached->instanceId() != ignored;
          }};
}

bool QueryFilter::AcceptsKind(const Collider& c) const {
  int layer = c.layer();
  // The range test comes first because shifting a 32-bit value by a negative count or by 32 is
  // undefined.
  if (layer < 0 || layer >= kLayerCount || (layerMask & (1u << layer)) == 0) return false;
  return !(c.isTrigger() && triggers == QueryTriggerInteraction::Ignore);
}

// The callback runs only for colliders that passed both rules.
bool QueryFilter::Accepts(const Collider& c) const { return AcceptsKind(c) && (!accept || accept(c)); }

}  // namespace bw
