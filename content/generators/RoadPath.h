#pragma once

#include <algorithm>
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
  // A segment's start and run, level, for the distance test.
  struct Span {
    float x, z, dx, dz, inverseLengthSq;
    // Squared level distance from (x, z), and where along the span (0..1) the nearest point is.
    float DistanceSq(float px, float pz, float& t) const {
      t = std::clamp(((px - x) * dx + (pz - z) * dz) * inverseLengthSq, 0.f, 1.f);
      const float ex = x + dx * t - px, ez = z + dz * t - pz;
      return ex * ex + ez * ez;
    }
  };
  struct Candidate {
    std::uint32_t segment;
    float fromCentre;  // the segment's distance from the bucket's centre
  };

  RoadPoint OnSegment(size_t segment, float t, float x, float z, float distanceSq) const;

  std::vector<Vector3> points_;
  std::vector<float> along_;  // at each point
  std::vector<Span> spans_;   // one per segment

  Vector2 indexMin_{0, 0};
  float cell_ = 0.f;
  float reach_ = 0.f;  // from a bucket's centre to its corners
  int columns_ = 0, rows_ = 0;
  std::vector<std::uint32_t> bucketStart_;  // rows * columns + 1 offsets into candidates_
  std::vector<Candidate> candidates_;       // nearest to the bucket's centre first
};

}  // namespace bw::content
