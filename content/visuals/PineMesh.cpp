#include "content/visuals/PineMesh.h"

#include "content/visuals/MeshBuilder.h"

namespace bw::content {

std::shared_ptr<Mesh> PineMesh::Build() {
  MeshBuilder b(2);
  b.Tube(kBarkSubmesh, {0, -0.8f, 0}, {0, 11.5f, 0}, kTrunkRadius * 1.05f, 0.12f, 7, false, Color::white(), 3.f);
  constexpr int kTiers = 4;
  for (int k = 0; k < kTiers; ++k) {
    const float base = 2.8f + 2.6f * static_cast<float>(k);
    const float radius = 2.7f - 0.5f * static_cast<float>(k);
    const float height = 4.8f - 0.45f * static_cast<float>(k);
    // The lower tiers sit in their own shade.
    const float shade = 0.72f + 0.09f * static_cast<float>(k);
    b.Tube(kNeedleSubmesh, {0, base, 0}, {0, base + height, 0}, radius, 0.f, 9, true, Color(shade, shade, shade), 2.f);
  }
  return b.Build("Pine");
}

}  // namespace bw::content
