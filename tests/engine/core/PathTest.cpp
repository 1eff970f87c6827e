/*
 * Checks PathPoint, which maps a fraction t to a point on a smooth curve through a list of points.
 * The tests cover straight lines, equal shares of t per leg, closed loops, values of t past 1 and
 * degenerate input. Comparisons go through a tolerance, since the curve is computed in floats.
 */
#include "engine/core/Path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/engine/core/Approx.h"

namespace bw {
namespace {

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST(PathPoint, TwoPointsRunInAStraightLineEvenly) {
  const std::vector<Vector3> line{{0, 0, 0}, {10, 0, 0}};
  for (float t : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) EXPECT_TRUE(test::Near(PathPoint(line, t), {10 * t, 0, 0})) << t;
}

TEST(PathPoint, PassesThroughEveryPointAtEqualSharesWhateverTheLengths) {
  // The legs are 1, 20 and about 6.7 long, yet each takes a third of t: point 1 is due at 1/3 and
  // point 2 at 2/3.
  const std::vector<Vector3> path{{0, 0, 0}, {1, 0, 0}, {1, 0, 20}, {-5, 3, 20}};
  for (size_t i = 0; i < path.size(); ++i)
    EXPECT_TRUE(test::Near(PathPoint(path, static_cast<float>(i) / 3.f), path[i], 1e-3f)) << i;
}

TEST(PathPoint, AClosedLoopIsSmoothThroughItsStart) {
  // A square loop: leaving the start and arriving back at it take the same direction.
  const std::vector<Vector3> loop{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {0, 0, 0}};
  // Differences over this small step approximate the direction on either side of the start, which
  // is why the comparison below allows a tolerance as loose as 3e-2.
  const float h = 1e-3f;
  const Vector3 leaving = (PathPoint(loop, h) - PathPoint(loop, 0.f)).normalized();
  const Vector3 arriving = (PathPoint(loop, 1.f) - PathPoint(loop, 1.f - h)).normalized();
  EXPECT_TRUE(test::Near(leaving, arriving, 3e-2f)) << leaving << " vs " << arriving;
  // The loop's way through its start blends the first and last legs rather than following either.
  EXPECT_GT(Vector3::Angle(leaving, {1, 0, 0}), 10.f);
}

TEST(PathPoint, PastTheEndTheLastCurveCarriesOn) {
  const std::vector<Vector3> line{{0, 0, 0}, {10, 0, 0}};
  // Two points make a straight line, so half as much again beyond the end gives x = 15.
  EXPECT_TRUE(test::Near(PathPoint(line, 1.5f), {15, 0, 0}, 1e-3f));
  const std::vector<Vector3> bent{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}};
  const Vector3 end = PathPoint(bent, 1.f), beyond = PathPoint(bent, 1.1f);
  EXPECT_TRUE(test::Near(end, bent.back(), 1e-4f));
  EXPECT_GT(beyond.z, end.z);  // on along the last segment's way, not back to the start
}

TEST(PathPoint, DegenerateInputsGiveAFinitePoint) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // With too few points the result is the origin for none and the point itself for one. The 1e30
  // case expects the last point, unlike the modest overshoot above, which carries on past the end.
  const struct {
    const char* name;
    std::vector<Vector3> points;
    float t;
    Vector3 expected;
  } cases[] = {
      {"no points", {}, 0.5f, {0, 0, 0}},
      {"one point", {{1, 2, 3}}, 0.5f, {1, 2, 3}},
      {"the same point twice", {{4, 0, 4}, {4, 0, 4}}, 0.7f, {4, 0, 4}},
      {"repeated points", {{4, 0, 4}, {4, 0, 4}, {4, 0, 4}}, 0.4f, {4, 0, 4}},
      {"a NaN fraction counts as the start", {{0, 0, 0}, {10, 0, 0}}, nan, {0, 0, 0}},
      {"far past the end stays finite", {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, 1e30f, {10, 0, 10}},
  };
  for (const auto& c : cases) {
    const Vector3 at = PathPoint(c.points, c.t);
    EXPECT_TRUE(Finite(at)) << c.name;
    EXPECT_TRUE(test::Near(at, c.expected, 1e-3f)) << c.name << ": " << at;
  }
}

}  // namespace
}  // namespace bw
