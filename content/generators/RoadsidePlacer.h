#pragma once

#include <optional>
#include <vector>

#include "content/generators/ParamReaders.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace bw::content {

class TerrainShape;

// How things spread out beside a road: a share of them on the verges (`vergeReach` metres out
// from the road's edge, along the `vergeAlong` stretch), the rest further up the banks (`reach`,
// `along`). Stretches are in metres along the road, the whole road when not given.
struct RoadsideSpread {
  float vergeShare = 0.8f;
  Vector2 vergeReach{1.5f, 8.f};
  Vector2 reach{8.f, 160.f};
  std::optional<Vector2> vergeAlong, along;
  std::vector<Clearing> clearings;

  // The keys "verge", "vergeReach", "reach", "vergeAlong", "along" and "clearings".
  void Read(Params& p);
};

struct RoadsideSpot {
  Vector3 position;  // on the ground
  float along = 0.f, offset = 0.f;
  bool verge = false;
};

// Draws spots beside a terrain's road from a random stream the caller owns (and may go on
// drawing from). Every draw takes the same four numbers (side, verge or not, reach, along), so a
// given seed lays out the same place each time.
class RoadsidePlacer {
 public:
  RoadsidePlacer(const TerrainShape& terrain, RoadsideSpread spread);

  // A spot, or nothing when the draw lands on the road (where it bends back on itself), in a
  // clearing or off the terrain.
  std::optional<RoadsideSpot> Draw(Random& random) const;

 private:
  const TerrainShape& terrain_;
  RoadsideSpread spread_;
  Vector2 vergeAlong_, along_;
};

}  // namespace bw::content
