#pragma once

#include <cstdint>
#include <memory>

#include "content/visuals/TreeMesh.h"
#include "engine/render/Mesh.h"

namespace bw::content {

// A pine: a tapering trunk under four stacked cones of needles, built to the TreeMesh
// conventions. Build() is the one the valley's forest has always shared, its tip at kHeight;
// other heights stretch it, and a seed other than 0 varies the tiers' sizes and spacing.
class PineMesh {
 public:
  static constexpr int kBarkSubmesh = TreeMesh::kBarkSubmesh;
  static constexpr int kNeedleSubmesh = TreeMesh::kFoliageSubmesh;
  static constexpr float kTrunkRadius = TreeMesh::kTrunkRadius;
  static constexpr float kHeight = 14.05f;

  static std::shared_ptr<Mesh> Build();
  static std::shared_ptr<Mesh> Build(float height, std::uint32_t seed);
  static TreeMesh::Crown CrownOf(float height, std::uint32_t seed);
};

}  // namespace bw::content
