#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Mesh.h"

namespace bw::content {

// A mud bed that wheels press tracks into: a grid with a vertex every `spacing` metres over a
// rectangle of the given half sizes, lying `depth` metres deep in the middle (lumpy by up to
// `lumps`) and sloping to y 0 over its last `rim` metres, so the bed meets the ground at its edge.
// Hollows are shaded darker, as with standing water. Texture coordinates are metres over `tile`.
class MudBedMesh {
 public:
  static std::shared_ptr<Mesh> Build(float halfX, float halfZ, float spacing, float depth, float lumps, float rim,
                                     float tile, std::uint32_t seed);
};

}  // namespace bw::content
