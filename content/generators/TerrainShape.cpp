/*
 * Gives other generators and components one place to ask about the finished terrain, passing
 * height and area questions to the shared grid and road questions to the shared road. Until Set
 * has been called the queries still answer, with zeros or an empty area.
 */
#include "content/generators/TerrainShape.h"

namespace bw::content {

void TerrainShape::Set(std::shared_ptr<const TerrainGrid> grid, std::shared_ptr<const RoadPath> road, float halfWidth,
                       float flat) {
  grid_ = std::move(grid);
  road_ = std::move(road);
  halfWidth_ = halfWidth;
  flat_ = flat;
}

float TerrainShape::HeightAt(float x, float z) const { return grid_ ? grid_->HeightAt(x, z) : 0.f; }

bool TerrainShape::Contains(float x, float z) const { return grid_ && grid_->Contains(x, z); }

Vector2 TerrainShape::corner() const { return grid_ ? grid_->corner : Vector2(0, 0); }

Vector2 TerrainShape::size() const { return grid_ ? grid_->size : Vector2(0, 0); }

float TerrainShape::RoadDistance(float x, float z) const { return NearestRoadPoint(x, z).distance; }

RoadPoint TerrainShape::NearestRoadPoint(float x, float z) const {
  // Without a road the point itself is returned with distance 0, so RoadDistance then reads as
  // being on the road.
  return road_ ? road_->Nearest(x, z) : RoadPoint{{x, 0.f, z}, Vector3::forward(), 0.f, 0.f, 0.f};
}

RoadPoint TerrainShape::RoadPointAt(float along) const { return road_ ? road_->At(along) : RoadPoint{}; }

float TerrainShape::roadLength() const { return road_ ? road_->length() : 0.f; }

}  // namespace bw::content
