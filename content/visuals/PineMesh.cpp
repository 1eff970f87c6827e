#include "content/visuals/PineMesh.h"

#include <algorithm>

#include "content/visuals/MeshBuilder.h"
#include "engine/core/Random.h"

namespace bw::content {

std::shared_ptr<Mesh> PineMesh::Build() { return Build(kHeight, 0); }

TreeMesh::Crown PineMesh::CrownOf(float height, std::uint32_t seed) {
  const float k = std::max(height, 1.f) / kHeight;
  // Through the rims of the lowest and the highest tier, the middle ones inside; a seed may
  // widen the tiers by an eighth and lower them a little.
  const float wider = seed == 0 ? 1.f : 1.12f, lower = seed == 0 ? 1.f : 0.92f;
  return {2.8f * k * lower, kHeight * k, 2.7f * wider, 0.55f * wider};
}

std::shared_ptr<Mesh> PineMesh::Build(float height, std::uint32_t seed) {
  const float k = std::max(height, 1.f) / kHeight;  // stretch up; girth stays the forest's to set
  Random random(seed);
  auto jitter = [&](float lo, float hi) { return seed == 0 ? 1.f : random.Range(lo, hi); };
  MeshBuilder b(2);
  b.Tube(kBarkSubmesh, {0, -0.8f, 0}, {0, 11.5f * k, 0}, kTrunkRadius * 1.05f, 0.12f, 7, false, Color::white(), 3.f);
  constexpr int kTiers = 4;
  for (int t = 0; t < kTiers; ++t) {
    const float base = (2.8f + 2.6f * static_cast<float>(t)) * k * jitter(0.92f, 1.06f);
    const float radius = (2.7f - 0.5f * static_cast<float>(t)) * jitter(0.85f, 1.12f);
    const float tier = (4.8f - 0.45f * static_cast<float>(t)) * k * jitter(0.9f, 1.08f);
    // The lower tiers sit in their own shade.
    const float shade = 0.72f + 0.09f * static_cast<float>(t);
    b.Tube(kNeedleSubmesh, {0, base, 0}, {0, base + tier, 0}, radius, 0.f, 9, true, Color(shade, shade, shade), 2.f);
  }
  return b.Build("Pine");
}

}  // namespace bw::content
