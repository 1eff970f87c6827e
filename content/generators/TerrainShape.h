#pragma once

#include <memory>

#include "content/generators/RoadPath.h"
#include "content/generators/TerrainGrid.h"
#include "engine/core/Component.h"

namespace bw::content {

// What a generated terrain knows of its own shape, for the generators that dress it and for the
// game: the ground's height anywhere, and the road through it (its centreline, how far a point
// is from it, the nearest point of it and the way it runs there). World coordinates throughout.
// Copies share the data.
class TerrainShape : public ComponentOf<TerrainShape> {
 public:
  void Set(std::shared_ptr<const TerrainGrid> grid, std::shared_ptr<const RoadPath> road, float halfWidth, float flat);

  bool ready() const { return grid_ && road_; }
  // The ground's height as drawn and driven on; the edge's height beyond the area.
  float HeightAt(float x, float z) const;
  bool Contains(float x, float z) const;
  Vector2 corner() const;
  Vector2 size() const;

  // Level distance from the road's centreline.
  float RoadDistance(float x, float z) const;
  RoadPoint NearestRoadPoint(float x, float z) const;
  // The centreline `along` metres from the road's start, for placing things and driving it.
  RoadPoint RoadPointAt(float along) const;
  float roadLength() const;
  // Half the road's drawn width, and of the band that lies level across.
  float roadHalfWidth() const { return halfWidth_; }
  float flatHalfWidth() const { return flat_; }
  const RoadPath* road() const { return road_.get(); }

 private:
  std::shared_ptr<const TerrainGrid> grid_;
  std::shared_ptr<const RoadPath> road_;
  float halfWidth_ = 0.f, flat_ = 0.f;
};

}  // namespace bw::content
