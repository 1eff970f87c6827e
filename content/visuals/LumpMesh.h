#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Mesh.h"

namespace bw::content {

// A low-poly lump about a metre across, a boulder or a bush by its material: an icosahedron,
// split `splits` times, whose corners are pushed in and out by the seed, with a flattened
// underside and the parts that look up tinted (moss, sunlit leaves). Flat-shaded facets for
// stone; smooth, with shared corners (a third of the vertices), for foliage. Each seed gives its
// own shape.
class LumpMesh {
 public:
  static std::shared_ptr<Mesh> Build(std::uint32_t seed, int splits, bool smooth);
};

}  // namespace bw::content
