#include "content/visuals/BirchMesh.h"

#include <algorithm>
#include <cmath>

#include "content/visuals/LumpMesh.h"
#include "content/visuals/MeshBuilder.h"
#include "content/visuals/TreeMesh.h"
#include "engine/core/Random.h"

namespace bw::content {

TreeMesh::Crown BirchMesh::CrownOf(float height, std::uint32_t /*seed*/) {
  const float h = std::max(height, 2.f);
  // Round the lumps whatever the seed: the widest reach about 3 m out a third of the way down,
  // the lowest hang to about 0.4 of the height.
  return {0.4f * h, h, 3.2f, 1.8f};
}

std::shared_ptr<Mesh> BirchMesh::Build(float height, std::uint32_t seed) {
  const float h = std::max(height, 2.f);
  Random random(seed + 0xB17C4u);
  MeshBuilder b(2);
  // The trunk in two pieces with a slight kink, thinning fast: a birch is slim for its height.
  const Vector3 kink{random.Range(-0.25f, 0.25f), 0.45f * h, random.Range(-0.25f, 0.25f)};
  const Vector3 top{kink.x * 1.6f, 0.92f * h, kink.z * 1.6f};
  b.Tube(TreeMesh::kBarkSubmesh, {0, -0.8f, 0}, kink, TreeMesh::kTrunkRadius, 0.25f, 8, false, Color::white(), 3.f);
  b.Tube(TreeMesh::kBarkSubmesh, kink, top, 0.25f, 0.05f, 6, false, Color::white(), 3.f);
  // A few branches up into the crown.
  for (int i = 0; i < 3; ++i) {
    const float along = random.Range(0.5f, 0.75f);
    const Vector3 from = Vector3::Lerp(kink, top, (along - 0.45f) / 0.47f);
    const float turn = random.Range(0.f, 2.f * kPi);
    const Vector3 to = from + Vector3(std::cos(turn) * 1.6f, 1.8f, std::sin(turn) * 1.6f);
    b.Tube(TreeMesh::kBarkSubmesh, from, to, 0.09f, 0.03f, 5, false, Color::white(), 1.f);
  }
  // The crown: overlapping lumps, widest a third of the way down.
  constexpr int kLumps = 6;
  for (int i = 0; i < kLumps; ++i) {
    const float f = static_cast<float>(i) / (kLumps - 1);
    const float y = h * (0.55f + 0.37f * f);
    const float spread = (1.f - std::fabs(f - 0.35f)) * 1.6f;
    const float turn = random.Range(0.f, 2.f * kPi);
    const Vector3 centre{top.x * f + std::cos(turn) * spread, y, top.z * f + std::sin(turn) * spread};
    const float width = random.Range(2.8f, 3.8f) * (1.1f - 0.45f * f);
    const Vector3 size{width, width * random.Range(0.75f, 0.95f), width};
    LumpMesh::Add(b, TreeMesh::kFoliageSubmesh, centre, size, seed * 31u + static_cast<std::uint32_t>(i) + 7u, 1, true);
  }
  return b.Build("Birch");
}

}  // namespace bw::content
