#pragma once

#include <cstdint>
#include <memory>

#include "content/visuals/TreeMesh.h"
#include "engine/render/Mesh.h"

namespace bw::content {

// A spruce: slimmer and denser than the pine, a straight trunk under seven narrow, overlapping
// cones that reach almost to the ground and end in a spire. TreeMesh conventions; `height` is
// its tip, and a seed other than 0 varies the tiers.
class SpruceMesh {
 public:
  static constexpr float kHeight = 16.f;

  static std::shared_ptr<Mesh> Build(float height, std::uint32_t seed);
  static TreeMesh::Crown CrownOf(float height, std::uint32_t seed);
};

}  // namespace bw::content
