/*
 * Lays down a centre vertex, then closed rings from the inside out, then triangles that find those
 * vertices by computed index, so the order of adding is part of the contract. Position, texture
 * coordinate and colour are pushed together, which keeps the three arrays the same length. The
 * noise is seeded from the caller's seed and the two values after it. Both half sizes and the tile
 * are divisors and must not be zero.
 */
#include "content/visuals/PatchMesh.h"

#include <cmath>
#include <vector>

#include "content/visuals/MeshBuilder.h"
#include "content/visuals/ValueNoise.h"

namespace bw::content {

namespace {
constexpr int kRings = 10;
constexpr int kSegments = 40;
}  // namespace

std::shared_ptr<Mesh> PatchMesh::Build(float halfX, float halfZ, float lumps, float tile, std::uint32_t seed) {
  const ValueNoise rim(seed, kSegments / 4), bumps(seed + 1, 8), wet(seed + 2, 8);
  std::vector<Vector3> positions;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  auto add = [&](Vector3 p) {
    positions.push_back(p);
    uv.push_back({p.x / tile, p.z / tile});
    // Standing water darkens the hollows.
    const float shade = 0.78f + 0.3f * wet.Fractal(p.x / 4.f + 8.f, p.z / 4.f + 8.f, 2);
    colors.push_back({shade, shade, shade, 1.f});
  };
  // The centre has to go in first, because at() gives ring 0 index 0.
  add({0.f, lumps * 0.5f, 0.f});
  for (int ring = 1; ring <= kRings; ++ring) {
    const float f = static_cast<float>(ring) / kRings;
    for (int s = 0; s < kSegments; ++s) {
      const float a = 2.f * kPi * static_cast<float>(s) / kSegments;
      const float c = std::cos(a), sn = std::sin(a);
      // A superellipse: nearly a rectangle with rounded corners.
      const float r = std::pow(std::pow(std::fabs(c) / halfX, 4.f) + std::pow(std::fabs(sn) / halfZ, 4.f), -0.25f);
      // This depends on the segment alone, not the ring, so each ring is a scaled copy of one
      // ragged outline.
      const float ragged = 0.86f + 0.18f * rim.Fractal(static_cast<float>(s) / 4.f, 0.5f, 2);
      const float x = c * r * ragged * f, z = sn * r * ragged * f;
      // The factor 1 - f * f is 0.75 halfway out and 0 on the last ring, which pins the rim to y
      // 0.
      const float y = lumps * (1.f - f * f) * (0.5f + bumps.Fractal(x / 3.f + 8.f, z / 3.f + 8.f, 2) * 0.5f);
      add({x, y, z});
    }
  }
  std::vector<std::uint32_t> tris;
  auto at = [](int ring, int s) {
    // The modulo closes each ring: at(1, 40) is 1 again, the same vertex as at(1, 0).
    return ring == 0 ? 0u : static_cast<std::uint32_t>(1 + (ring - 1) * kSegments + (s % kSegments));
  };
  auto face = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Fronts face up: Cross(b - a, c - a) must point along +y.
    const Vector3 n = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
    if (n.y >= 0.f)
      tris.insert(tris.end(), {a, b, c});
    else
      tris.insert(tris.end(), {a, c, b});
  };
  for (int s = 0; s < kSegments; ++s) face(at(0, 0), at(1, s), at(1, s + 1));
  for (int ring = 1; ring < kRings; ++ring)
    for (int s = 0; s < kSegments; ++s) {
      face(at(ring, s), at(ring + 1, s), at(ring + 1, s + 1));
      face(at(ring, s), at(ring + 1, s + 1), at(ring, s + 1));
    }
  // The moves must come after the last face() call, since it reads positions by reference.
  return SmoothMesh("Patch", std::move(positions), std::move(uv), std::move(colors), std::move(tris));
}

}  // namespace bw::content
