#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Mesh.h"

namespace bw::content {

// A low-poly boulder about a metre across: a once-split icosahedron whose corners are pushed in
// and out by the seed, with a flattened underside and moss on the faces that look up.
// Flat-shaded; each seed gives its own stone.
class BoulderMesh {
 public:
  static std::shared_ptr<Mesh> Build(std::uint32_t seed);
};

}  // namespace bw::content
