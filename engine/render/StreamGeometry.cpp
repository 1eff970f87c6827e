/*
 * Turns particles and lines into quads appended to one shared vertex list and one index list.
 * AddParticles and AddLine each remember where the index list ended, add their quads through
 * AddQuad, and return the stretch they added, which may be empty. Indices count from the start of
 * the shared vertex list, so a range can be drawn without a vertex offset. Clear begins a new
 * stream, after which earlier ranges no longer describe its contents.
 */
#include "engine/render/StreamGeometry.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace bw {

namespace {

std::uint8_t Unit(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

MeshVertex Vertex(Vector3 p, Vector2 uv, Color c, Vector3 normal) {
  return {{p.x, p.y, p.z},
          {normal.x, normal.y, normal.z},
          {uv.x, uv.y},
          {Unit(c.r), Unit(c.g), Unit(c.b), Unit(c.a)}};
}

// The last 30% of a particle's life fades it out, so particles vanish instead of popping.
constexpr float kFadeShare = 0.3f;

}  // namespace

void StreamGeometry::Clear() {
  vertices_.clear();
  indices_.clear();
}

// color0 goes on the first two corners and color1 on the last two, so a gradient runs in the
// direction of u.
void StreamGeometry::AddQuad(const Vector3 c[4], Color color0, Color color1) {
  // Corners in order: bottom left, top left, top right, bottom right; clockwise from the front.
  const std::uint32_t base = static_cast<std::uint32_t>(vertices_.size());
  const Vector3 normal = Vector3::Cross(c[1] - c[0], c[3] - c[0]).normalized();
  vertices_.push_back(Vertex(c[0], {0, 0}, color0, normal));
  vertices_.push_back(Vertex(c[1], {0, 1}, color0, normal));
  vertices_.push_back(Vertex(c[2], {1, 1}, color1, normal));
  vertices_.push_back(Vertex(c[3], {1, 0}, color1, normal));
  // Two triangles share the diagonal from corner 0 to corner 2: with base 8 they are 8, 9, 10 and
  // 8, 10, 11.
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

GpuMesh::Range StreamGeometry::AddParticles(const ParticleSystem& system, Vector3 camPos, Vector3 right,
                                            Vector3 up) {
  const GpuMesh::Range start{static_cast<std::uint32_t>(indices_.size()), 0};
  const auto& ps = system.particles();
  // The particles are read-only here, so their indices are sorted instead. Far ones come first,
  // letting nearer ones blend over them; squared distance gives the same order without a square
  // root.
  std::vector<size_t> order(ps.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return (ps[a].position - camPos).sqrMagnitude() > (ps[b].position - camPos).sqrMagnitude();
  });
  for (size_t i : order) {
    const Particle& p = ps[i];
    Color c = p.color;
    // With a lifetime of 10, age 8.5 leaves a share of 0.15, and 0.15 / 0.3 halves the alpha. Up
    // to age 7 the clamp holds the factor at 1.
    c.a *= std::clamp((1.f - p.age / p.lifetime) / kFadeShare, 0.f, 1.f);
    const Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
    const Vector3 corners[4] = {p.position - r - u, p.position - r + u, p.position + r + u,
                                p.position + r - u};
    AddQuad(corners, c, c);
  }
  return {start.first, static_cast<std::uint32_t>(indices_.size()) - start.first};
}

GpuMesh::Range StreamGeometry::AddLine(const LineRenderer& line, Vector3 camPos) {
  const GpuMesh::Range start{static_cast<std::uint32_t>(indices_.size()), 0};
  const std::vector<Vector3> points = line.WorldPositions();
  const size_t n = points.size();
  // Writing the test as i + 1 < n means zero or one point adds nothing, and n - 1 below is never
  // zero.
  for (size_t i = 0; i + 1 < n; ++i) {
    const Vector3 a = points[i], b = points[i + 1];
    const Vector3 along = b - a;
    // Coinciding points give no direction to build a side from.
    if (along.sqrMagnitude() < 1e-12f) continue;
    // Width and colour advance by point index, not by length: with five points, the second segment
    // runs from 0.25 to 0.5 however long it is.
    const float t0 = static_cast<float>(i) / static_cast<float>(n - 1);
    const float t1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
    const float w0 = mathf::Lerp(line.startWidth, line.endWidth, t0) * 0.5f;
    const float w1 = mathf::Lerp(line.startWidth, line.endWidth, t1) * 0.5f;
    // The side is perpendicular to both the segment and the view. Looking straight along the
    // segment makes that cross product zero, so world up stands in for the view direction.
    auto side = [&](Vector3 at) {
      Vector3 s = Vector3::Cross(along, camPos - at).normalized();
      return s == Vector3::zero() ? Vector3::Cross(along, Vector3::up()).normalized() : s;
    };
    const Vector3 sa = side(a), sb = side(b);
    // Both corners at a come first, so AddQuad gives them the colour for t0 and those at b the
    // colour for t1.
    const Vector3 corners[4] = {a - sa * w0, a + sa * w0, b + sb * w1, b - sb * w1};
    auto lerpColor = [&](float t) {
      return Color(mathf::Lerp(line.startColor.r, line.endColor.r, t),
                   mathf::Lerp(line.startColor.g, line.endColor.g, t),
                   mathf::Lerp(line.startColor.b, line.endColor.b, t),
                   mathf::Lerp(line.startColor.a, line.endColor.a, t));
    };
    AddQuad(corners, lerpColor(t0), lerpColor(t1));
  }
  return {start.first, static_cast<std::uint32_t>(indices_.size()) - start.first};
}

}  // namespace bw
