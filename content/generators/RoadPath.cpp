/*
 * Builds a road's centreline as a polyline and finds where points lie against it. The constructor
 * thins and perhaps smooths the given points, then derives running lengths and level spans from
 * them; these stay in step, with n points, n lengths and n - 1 spans. Nearest and At each settle
 * on a segment and a fraction along it, which OnSegment turns into a RoadPoint. Index is optional
 * and only narrows down which segments Nearest has to test, so it must be built from the finished
 * spans.
 */
#include "content/generators/RoadPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bw::content {

namespace {

float LevelDistance(Vector3 a, Vector3 b) { return std::hypot(b.x - a.x, b.z - a.z); }

// Centripetal Catmull-Rom between p1 and p2 (Barry and Goldman's form): no loops or cusps where
// the points are unevenly spaced.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
  // Knots are spaced by the square root of the distance between points, which is what makes the
  // curve centripetal. The small minimum keeps neighbouring knots apart, so mix doesn't divide by
  // zero when two points coincide.
  auto knot = [](float t, Vector3 a, Vector3 b) { return t + std::max(std::sqrt((b - a).magnitude()), 1e-4f); };
  const float t0 = 0.f, t1 = knot(t0, p0, p1), t2 = knot(t1, p1, p2), t3 = knot(t2, p2, p3);
  const float t = t1 + (t2 - t1) * u;
  auto mix = [](Vector3 a, Vector3 b, float ta, float tb, float tt) {
    return a * ((tb - tt) / (tb - ta)) + b * ((tt - ta) / (tb - ta));
  };
  const Vector3 a1 = mix(p0, p1, t0, t1, t), a2 = mix(p1, p2, t1, t2, t), a3 = mix(p2, p3, t2, t3, t);
  const Vector3 b1 = mix(a1, a2, t0, t2, t), b2 = mix(a2, a3, t1, t3, t);
  return mix(b1, b2, t1, t2, t);
}

}  // namespace

RoadPath::RoadPath(std::vector<Vector3> points, bool smooth, float step) {
  std::vector<Vector3> given;
  for (const Vector3& p : points)
    if (given.empty() || LevelDistance(given.back(), p) >= 0.01f) given.push_back(p);
  // Leaves the points, lengths and spans all empty, so empty() is true and length() is 0.
  if (given.size() < 2) return;
  if (!smooth || given.size() < 3) {
    points_ = std::move(given);
  } else {
    // A step of zero or less would break the division that counts the pieces below.
    step = std::max(step, 0.25f);
    const size_t n = given.size();
    // Past the ends the curve continues straight, so the end spans bend only as much as needed.
    auto at = [&](long i) {
      if (i < 0) return given[0] * 2.f - given[1];
      if (i >= static_cast<long>(n)) return given[n - 1] * 2.f - given[n - 2];
      return given[static_cast<size_t>(i)];
    };
    points_.push_back(given[0]);
    for (size_t i = 0; i + 1 < n; ++i) {
      const long k = static_cast<long>(i);
      // Rounded up, so pieces are no longer than `step` measured on the straight line: 10 m at a
      // step of 4 gives 3 pieces. The last piece ends on the given point itself, which keeps the
      // road passing exactly through it.
      const int pieces = std::max(1, static_cast<int>(std::ceil(LevelDistance(given[i], given[i + 1]) / step)));
      for (int s = 1; s <= pieces; ++s)
        points_.push_back(s == pieces ? given[i + 1]
                                      : CatmullRom(at(k - 1), at(k), at(k + 1), at(k + 2),
                                                   static_cast<float>(s) / static_cast<float>(pieces)));
    }
  }
  along_.resize(points_.size());
  along_[0] = 0.f;
  for (size_t i = 1; i < points_.size(); ++i) along_[i] = along_[i - 1] + LevelDistance(points_[i - 1], points_[i]);
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    const Vector3 a = points_[i], b = points_[i + 1];
    const float dx = b.x - a.x, dz = b.z - a.z, lengthSq = dx * dx + dz * dz;
    // A span with no level length gets an inverse of 0, which makes DistanceSq settle on its start
    // instead of dividing by zero.
    spans_.push_back({a.x, a.z, dx, dz, lengthSq > 0.f ? 1.f / lengthSq : 0.f});
  }
}

// Takes the squared distance from the caller, who already has it. The sign of `side` gives the
// offset its sign: with the road heading along +z through x = 0, a point at x = 3 has a side of 3
// and so an offset of +3.
RoadPoint RoadPath::OnSegment(size_t segment, float t, float x, float z, float distanceSq) const {
  const Vector3 a = points_[segment], b = points_[segment + 1];
  RoadPoint p;
  p.position = Vector3::Lerp(a, b, t);
  p.direction = Vector3(b.x - a.x, 0.f, b.z - a.z).normalized();
  p.along = along_[segment] + (along_[segment + 1] - along_[segment]) * t;
  p.distance = std::sqrt(distanceSq);
  // Right of the direction: with y up and z ahead (a left-handed frame), right is +x.
  const float side = (x - p.position.x) * p.direction.z - (z - p.position.z) * p.direction.x;
  p.offset = side < 0.f ? -p.distance : p.distance;
  return p;
}

RoadPoint RoadPath::Nearest(float x, float z) const {
  // With no road, the queried point counts as lying on the centreline, at distance 0 and facing
  // forward.
  if (empty()) return {{x, 0.f, z}, Vector3::forward(), 0.f, 0.f, 0.f};
  float best = std::numeric_limits<float>::max(), bestT = 0.f;
  size_t bestSegment = 0;
  auto test = [&](size_t s) {
    float t;
    const float d = spans_[s].DistanceSq(x, z, t);
    // Ties go to the lower segment number. The indexed search visits segments by distance and the
    // full scan by number, so without this rule the two could answer differently at a shared
    // corner.
    if (d < best || (d == best && s < bestSegment)) best = d, bestT = t, bestSegment = s;
  };
  // The -1 used when there is no index fails the range test below, which sends the lookup to the
  // full scan.
  const int column = cell_ > 0.f ? static_cast<int>(std::floor((x - indexMin_.x) / cell_)) : -1;
  const int row = cell_ > 0.f ? static_cast<int>(std::floor((z - indexMin_.y) / cell_)) : -1;
  if (column >= 0 && column < columns_ && row >= 0 && row < rows_) {
    const size_t bucket = static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
    for (std::uint32_t k = bucketStart_[bucket]; k < bucketStart_[bucket + 1]; ++k) {
      const Candidate& c = candidates_[k];
      // No point of the bucket is nearer a segment than its centre is, less the reach; the rest
      // of the list lies further out still.
      const float floor = c.fromCentre - reach_;
      // With 4 m cells the reach is about 2.83, so a candidate 4 m from the centre can't be nearer
      // than 1.17 m; once the best is 1 m (squared 1) the search stops, since 1.37 > 1. The sign
      // test matters because squaring a negative bound would make it look far away.
      if (floor > 0.f && floor * floor > best) break;
      test(c.segment);
    }
  } else {
    for (size_t s = 0; s < spans_.size(); ++s) test(s);
  }
  return OnSegment(bestSegment, bestT, x, z, best);
}

RoadPoint RoadPath::At(float along) const {
  if (empty()) return {};
  along = std::clamp(along, 0.f, length());
  // upper_bound finds the first point past `along`, and the one before it starts the segment. With
  // lengths 0, 5 and 12, 5 gives segment 1 at its start, while 12 would give 2 and is held to
  // segment 1, at its end.
  const size_t segment = std::min(
      static_cast<size_t>(std::upper_bound(along_.begin(), along_.end(), along) - along_.begin()) - 1,
      points_.size() - 2);
  const float span = along_[segment + 1] - along_[segment];
  const float t = span > 0.f ? std::clamp((along - along_[segment]) / span, 0.f, 1.f) : 0.f;
  const Vector3 p = Vector3::Lerp(points_[segment], points_[segment + 1], t);
  return OnSegment(segment, t, p.x, p.z, 0.f);
}

// Measures every segment against every bucket's centre, so building costs buckets times segments.
// Arguments that are turned down here leave any earlier index as it was.
void RoadPath::Index(Vector2 min, Vector2 max, float cell) {
  if (empty() || cell <= 0.f || max.x <= min.x || max.y <= min.y) return;
  cell_ = cell;
  indexMin_ = min;
  // Half the diagonal of a square cell, plus a millimetre for rounding.
  reach_ = cell * 0.70711f + 1e-3f;
  columns_ = std::max(1, static_cast<int>(std::ceil((max.x - min.x) / cell)));
  rows_ = std::max(1, static_cast<int>(std::ceil((max.y - min.y) / cell)));
  // Bucket b owns the candidates from bucketStart_[b] up to bucketStart_[b + 1]. This holds only
  // because buckets are filled in the same row by row order in which Nearest numbers them.
  bucketStart_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(columns_) + 1, 0);
  candidates_.clear();
  std::vector<Candidate> near;
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c) {
      const float cx = min.x + (static_cast<float>(c) + 0.5f) * cell, cz = min.y + (static_cast<float>(r) + 0.5f) * cell;
      near.clear();
      float nearest = std::numeric_limits<float>::max();
      for (size_t s = 0; s < spans_.size(); ++s) {
        float t;
        near.push_back({static_cast<std::uint32_t>(s), std::sqrt(spans_[s].DistanceSq(cx, cz, t))});
        nearest = std::min(nearest, near.back().fromCentre);
      }
      // Any point of the bucket is within nearest + reach of some segment, so a segment further
      // than nearest + 2 reach from the centre is never its nearest.
      std::erase_if(near, [&](const Candidate& k) { return k.fromCentre > nearest + 2.f * reach_; });
      // Nearest stops at the first candidate that is too far, so it depends on this order.
      std::sort(near.begin(), near.end(), [](const Candidate& a, const Candidate& b) {
        return a.fromCentre < b.fromCentre || (a.fromCentre == b.fromCentre && a.segment < b.segment);
      });
      candidates_.insert(candidates_.end(), near.begin(), near.end());
      bucketStart_[static_cast<size_t>(r) * static_cast<size_t>(columns_) + static_cast<size_t>(c) + 1] =
          static_cast<std::uint32_t>(candidates_.size());
    }
}

}  // namespace bw::content
