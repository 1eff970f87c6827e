/*
 * Tests points against the crown in local space, and supplies the world sphere that
 * CanopySet::Near filters by. OnEnable measures before it registers, since centre and reach read
 * what MeasureBounds stored. A shape or trunk changed later counts in that sphere only after the
 * crown is enabled again.
 */
#include "game/camera/CanopyVolume.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/camera/CanopySet.h"

namespace bw::game {

bool CanopyVolume::Contains(Vector3 world, float margin) const {
  const Vector3 p = transform().InverseTransformPoint(world);
  if (p.y < base - margin || p.y > top + margin) return false;
  const float along = top > base ? std::clamp((p.y - base) / (top - base), 0.f, 1.f) : 0.f;
  // With the default sizes, halfway up at y = 8.25 the radius is 2.7 - 2.2 * 0.5 = 1.6.
  const float radius = baseRadius + (topRadius - baseRadius) * along;
  return p.x * p.x + p.z * p.z < (radius + margin) * (radius + margin);
}

void CanopyVolume::MeasureBounds() {
  low_ = std::min(base, top);
  high_ = std::max(base, top);
  wide_ = std::max(baseRadius, topRadius);
  // Trunks stand upright on the object's axis, as the forest plants them.
  if (const auto* trunk = GetComponent<CapsuleCollider>(); trunk && trunk->direction() == 1) {
    low_ = std::min(low_, trunk->center().y - trunk->height() * 0.5f);
    high_ = std::max(high_, trunk->center().y + trunk->height() * 0.5f);
    wide_ = std::max(wide_, trunk->radius());
  }
}

Vector3 CanopyVolume::centre() const { return transform().TransformPoint({0, (low_ + high_) * 0.5f, 0}); }

float CanopyVolume::reach() const {
  const Vector3 s = transform().lossyScale();
  const float half = (high_ - low_) * 0.5f * std::fabs(s.y);
  const float wide = wide_ * std::max(std::fabs(s.x), std::fabs(s.z));
  // Reaches the corner of the bounding cylinder: the default crown without a trunk, unscaled,
  // gives the root of 5.75² + 2.7², about 6.35.
  return std::sqrt(half * half + wide * wide);
}

void CanopyVolume::OnEnable() {
  MeasureBounds();
  CanopySet::Of(world()).Add(*this);
}
void CanopyVolume::OnDisable() { CanopySet::Of(world()).Remove(*this); }

}  // namespace bw::game
