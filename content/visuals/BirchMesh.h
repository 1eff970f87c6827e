#pragma once

#include <cstdint>
#include <memory>

#include "content/visuals/TreeMesh.h"
#include "engine/render/Mesh.h"

namespace bw::content {

// A birch: a slender trunk, a little crooked, carrying a loose crown of leafy lumps over its
// upper half. TreeMesh conventions (its bark on submesh 0 takes a pale bark, the leaves on
// submesh 1); `height` is the crown's top, and each seed grows its own crown.
class BirchMesh {
 public:
  static constexpr float kHeight = 13.f;

  static std::shared_ptr<Mesh> Build(float height, std::uint32_t seed);
  static TreeMesh::Crown CrownOf(float height, std::uint32_t seed);
};

}  // namespace bw::content
