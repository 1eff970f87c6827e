/*
 * Picks spots beside a road by a distance along it and a reach out from its edge, and turns down
 * those that don't fit. Read fills the spread from level data, the constructor settles the
 * stretches left open, and Draw combines both with the caller's random numbers. The placer keeps a
 * reference to the terrain, which has to outlive it.
 */
#include "content/generators/RoadsidePlacer.h"

#include "content/generators/TerrainShape.h"

namespace bw::content {

void RoadsideSpread::Read(Params& p) {
  vergeShare = std::clamp(p.Get("verge", vergeShare), 0.f, 1.f);
  vergeReach = ReadRange(p, "vergeReach", vergeReach);
  reach = ReadRange(p, "reach", reach);
  // Left unset when the key is absent, so the constructor can put in the road's real length.
  if (p.Has("vergeAlong")) vergeAlong = ReadRange(p, "vergeAlong", {0.f, 1e9f});
  if (p.Has("along")) along = ReadRange(p, "along", {0.f, 1e9f});
  clearings = ReadClearings(p, "clearings");
}

RoadsidePlacer::RoadsidePlacer(const TerrainShape& terrain, RoadsideSpread spread)
    : terrain_(terrain), spread_(std::move(spread)) {
  const Vector2 whole{0.f, terrain.roadLength()};
  vergeAlong_ = spread_.vergeAlong.value_or(whole);
  along_ = spread_.along.value_or(whole);
}

std::optional<RoadsideSpot> RoadsidePlacer::Draw(Random& random) const {
  const float side = random.Range(0, 2) == 0 ? -1.f : 1.f;
  const bool verge = random.value() < spread_.vergeShare;
  const Vector2 reachRange = verge ? spread_.vergeReach : spread_.reach;
  const float reach = random.Range(reachRange.x, reachRange.y);
  const Vector2 alongRange = verge ? vergeAlong_ : along_;
  const float along = random.Range(alongRange.x, alongRange.y);

  const RoadPoint road = terrain_.RoadPointAt(along);
  // Measured from the centreline: a half width of 3 and a reach of 2 on side -1 give -5, five
  // metres to the left.
  const float offset = side * (terrain_.roadHalfWidth() + reach);
  const Vector3 right{road.direction.z, 0.f, -road.direction.x};
  const float x = road.position.x + right.x * offset, z = road.position.z + right.z * offset;
  if (!terrain_.Contains(x, z)) return std::nullopt;
  // Inside a bend the road may come nearer than where the spot was measured from.
  if (terrain_.RoadDistance(x, z) < terrain_.roadHalfWidth() + reachRange.x - 0.01f) return std::nullopt;
  if (InClearing(spread_.clearings, x, z)) return std::nullopt;
  return RoadsideSpot{{x, terrain_.HeightAt(x, z), z}, along, offset, verge};
}

}  // namespace bw::content
