/*
 * Builds a pile of round logs as one mesh: each log takes three random draws for its thickness,
 * shift and length, then a tube for the bark and a disc at both ends. The draws come from one
 * generator in a fixed order, so adding or moving one changes the pile that a seed gives. Sizes
 * and row counts out of range are clamped, not refused.
 */
#include "content/visuals/LogPileMesh.h"

#include <algorithm>
#include <cmath>

#include "content/visuals/MeshBuilder.h"
#include "engine/core/Random.h"

namespace bw::content {

namespace {

// A flat disc facing `n` at one end of a log.
void End(MeshBuilder& b, Vector3 centre, float radius, Vector3 n, int sides) {
  const std::uint32_t hub = b.Vertex(centre, n, {0.5f, 0.5f});
  const std::uint32_t first = static_cast<std::uint32_t>(b.vertexCount());
  for (int i = 0; i < sides; ++i) {
    const float a = 2.f * kPi * static_cast<float>(i) / static_cast<float>(sides);
    b.Vertex(centre + Vector3(0, std::cos(a), std::sin(a)) * radius, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  // The modulo closes the ring: the last triangle comes back to the first rim vertex.
  for (int i = 0; i < sides; ++i)
    b.Triangle(LogPileMesh::kEndSubmesh, hub, first + static_cast<std::uint32_t>(i),
               first + static_cast<std::uint32_t>((i + 1) % sides), n);
}

}  // namespace

std::shared_ptr<Mesh> LogPileMesh::Build(float length, float radius, int rows, std::uint32_t seed) {
  length = std::max(length, 0.5f);
  radius = std::max(radius, 0.05f);
  rows = std::clamp(rows, 1, 8);
  Random random(seed);
  constexpr int kSides = 10;
  MeshBuilder b(2);
  for (int row = 0; row < rows; ++row) {
    // Three rows hold 4, 3 and 2 logs, so the top row is a pair.
    const int logs = rows - row + 1;
    // Each row sits in the grooves of the one below.
    const float y = radius + static_cast<float>(row) * radius * std::sqrt(3.f);
    for (int i = 0; i < logs; ++i) {
      // Centres lie two radii apart about z 0: four logs at -3, -1, 1 and 3 radii, the three above
      // them at -2, 0 and 2.
      const float z = (static_cast<float>(i) - static_cast<float>(logs - 1) * 0.5f) * 2.f * radius;
      const float r = radius * random.Range(0.85f, 1.f);
      const float shift = random.Range(-0.15f, 0.15f) * length * 0.3f;
      const float half = length * 0.5f * random.Range(0.92f, 1.f);
      const Vector3 from{-half + shift, y, z}, to{half + shift, y, z};
      // No caps here: Tube would put them on the bark submesh.
      b.Tube(kBarkSubmesh, from, to, r, r, kSides, false, Color::white(), length / 2.f);
      End(b, from, r, -Vector3::right(), kSides);
      End(b, to, r, Vector3::right(), kSides);
    }
  }
  return b.Build("LogPile");
}

}  // namespace bw::content
