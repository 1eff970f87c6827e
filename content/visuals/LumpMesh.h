#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace bw::content {

class MeshBuilder;

// A low-poly lump about a metre across, a boulder or a bush by its material: an icosahedron,
// split `splits` times, whose corners are pushed in and out by the seed, with a flattened
// underside and the parts that look up tinted (moss, sunlit leaves). Flat-shaded facets for
// stone; smooth, with shared corners (a third of the vertices), for foliage. Each seed gives its
// own shape.
class LumpMesh {
 public:
  static std::shared_ptr<Mesh> Build(std::uint32_t seed, int splits, bool smooth);
  // The same lump into a bigger model (a tree's crown), its middle at `centre`, stretched by
  // `size` (1 for the lump above).
  static void Add(MeshBuilder& builder, int submesh, Vector3 centre, Vector3 size, std::uint32_t seed, int splits,
                  bool smooth);
};

}  // namespace bw::content
