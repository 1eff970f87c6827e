#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace bw::content {

// Where a point lies against the road: the nearest point of the centreline and how far off it.
struct RoadPoint {
  Vector3 position;   // on the centreline, at the road's height
  Vector3 direction;  // along the road, level and of unit length
  float along = 0.f;     // level metres from the road's first point
  float offset = 0.f;    // across the road: positive to the right of `direction`, negative to its left
  float distance = 0.f;  // level distance from the centreline
};

// A road's centreline: the points given (x, road height, z), or a Catmull-Rom curve through them
// sampled every few metres, as a polyline with its length along the way. Nearest-point lookups
// over an area can be indexed, which is what keeps sampling a whole heightfield quick.
class RoadPath {
 public:
  // Points closer than a centimetre to the one before are dropped; fewer than two left gives an
  // empty path.
  RoadPath(std::vector<Vector3> points, bool smooth, float step);

  bool empty() const { return points_.size() < 2; }
  float length() const { return along_.empty() ? 0.f : along_.back(); }
  const std::vector<Vector3>& points() const { return points_; }

  RoadPoint Nearest(float x, float z) const;
  // The centreline point `along` metres from the start (clamped to the road).
  RoadPoint At(float along) const;

  // Buckets of `cell` metres over [min, max] (x, z), each knowing the few segments that can be
  // nearest to a point inside it. Points outside still get exact answers, just slower.
  void Index(Vector2 min, Vector2 max, float cell);

 private:
  RoadPoint OnSegment(size_t segment, float t, float x, float z, float distanceSq) const;
  // Squared level distance from (x, z) to a segment, and where along it (0..1) the nearest point is.
  float SegmentDistanceSq(size_t segment, float x, float z, float& t) const;

  std::vector<Vector3> points_;
  std::vector<float> along_;  // at each point

  Vector2 indexMin_{0, 0};
  float cell_ = 0.f;
  int columns_ = 0, rows_ = 0;
  std::vector<std::uint32_t> bucketStart_;  // rows * columns + 1 offsets into bucketSegments_
  std::vector<std::uint32_t> bucketSegments_;
};

}  // namespace bw::content
