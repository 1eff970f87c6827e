#include "content/visuals/SpruceMesh.h"

#include <algorithm>

#include "content/visuals/MeshBuilder.h"
#include "content/visuals/TreeMesh.h"
#include "engine/core/Random.h"

namespace bw::content {

TreeMesh::Crown SpruceMesh::CrownOf(float height, std::uint32_t seed) {
  const float h = std::max(height, 2.f);
  // The tiers' rims lie on one line from the lowest to the spire; a seed may widen them.
  const float wider = seed == 0 ? 1.f : 1.1f, lower = seed == 0 ? 1.f : 0.95f;
  return {0.1f * h * lower, h, 2.1f * wider, 0.22f * wider};
}

std::shared_ptr<Mesh> SpruceMesh::Build(float height, std::uint32_t seed) {
  const float h = std::max(height, 2.f);
  Random random(seed);
  auto jitter = [&](float lo, float hi) { return seed == 0 ? 1.f : random.Range(lo, hi); };
  MeshBuilder b(2);
  b.Tube(TreeMesh::kBarkSubmesh, {0, -0.8f, 0}, {0, 0.9f * h, 0}, TreeMesh::kTrunkRadius, 0.08f, 7, false,
         Color::white(), 4.f);
  constexpr int kTiers = 7;
  for (int t = 0; t < kTiers; ++t) {
    const float f = static_cast<float>(t) / kTiers;  // 0 at the lowest tier
    const float base = h * (0.1f + 0.74f * f) * jitter(0.95f, 1.04f);
    const float tier = h * (0.24f - 0.1f * f) * jitter(0.9f, 1.1f);
    const float radius = (2.1f - 1.55f * f) * jitter(0.88f, 1.1f);
    const float shade = 0.62f + 0.06f * static_cast<float>(t);
    b.Tube(TreeMesh::kFoliageSubmesh, {0, base, 0}, {0, base + tier, 0}, radius, 0.f, 8, true,
           Color(shade, shade, shade), 2.f);
  }
  // The spire over the top tier.
  b.Tube(TreeMesh::kFoliageSubmesh, {0, 0.86f * h, 0}, {0, h, 0}, 0.35f, 0.f, 6, true, Color(0.98f, 0.98f, 0.98f), 1.f);
  return b.Build("Spruce");
}

}  // namespace bw::content
