#include "engine/core/Path.h"

#include <algorithm>
#include <cmath>

namespace bw {

namespace {

Vector3 CatmullRom(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float u) {
  const float u2 = u * u, u3 = u2 * u;
  return ((-a + 3.f * b - 3.f * c + d) * u3 + (2.f * a - 5.f * b + 4.f * c - d) * u2 + (c - a) * u + 2.f * b) * 0.5f;
}

}  // namespace

Vector3 PathPoint(std::span<const Vector3> points, float t) {
  const int n = static_cast<int>(points.size());
  if (n == 0) return Vector3::zero();
  if (n == 1) return points[0];
  if (!std::isfinite(t)) t = 0.f;

  // Control points c[0..n+1]: the path's own points in 1..n, the two ends added around them.
  const bool closed = points.front() == points.back();
  auto control = [&](int i) -> Vector3 {
    if (i >= 1 && i <= n) return points[static_cast<size_t>(i - 1)];
    if (i == 0) return closed ? points[static_cast<size_t>(n - 2)] : points[0] + (points[0] - points[1]);
    return closed ? points[1] : points[static_cast<size_t>(n - 1)] + (points[static_cast<size_t>(n - 1)] - points[static_cast<size_t>(n - 2)]);
  };

  const int segments = n - 1;
  const float scaled = t * static_cast<float>(segments);
  const int k = static_cast<int>(std::clamp(std::floor(scaled), 0.f, static_cast<float>(segments - 1)));
  const float u = scaled - static_cast<float>(k);
  const Vector3 at = CatmullRom(control(k), control(k + 1), control(k + 2), control(k + 3), u);
  // Far enough past the end the cubic overflows; the last point is a better place to stop.
  if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) return points.back();
  return at;
}

}  // namespace bw
