/*
 * Lists the crowns that CanopyVolume adds and removes as it is enabled and disabled, and picks
 * those near a line by bounding sphere, so an exact answer still needs Contains.
 */
#include "game/camera/CanopySet.h"

#include <algorithm>

#include "engine/core/PerWorld.h"
#include "game/camera/CanopyVolume.h"

namespace bw::game {

namespace {

float SegmentDistance(Vector3 p, Vector3 a, Vector3 b) {
  const Vector3 ab = b - a;
  const float len2 = ab.sqrMagnitude();
  // The nearest point's fraction along the segment, held to its ends; a segment of no length would
  // divide by zero, so it counts as the point a.
  const float t = len2 > 0.f ? std::clamp(Vector3::Dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
  return Vector3::Distance(p, a + ab * t);
}

}  // namespace

CanopySet& CanopySet::Of(World& world) { return PerWorld<CanopySet>::Of(world); }

void CanopySet::Add(CanopyVolume& crown) { crowns_.emplace_back(crown); }

void CanopySet::Remove(CanopyVolume& crown) {
  // Destroyed crowns read as null: they go with it.
  std::erase_if(crowns_, [&crown](const Ref<CanopyVolume>& c) { return !c || c.get() == &crown; });
}

void CanopySet::Near(Vector3 a, Vector3 b, float margin, std::vector<CanopyVolume*>& out) const {
  out.clear();
  for (const Ref<CanopyVolume>& ref : crowns_)
    if (CanopyVolume* c = ref.get(); c && SegmentDistance(c->centre(), a, b) < c->reach() + margin) out.push_back(c);
}

}  // namespace bw::game
