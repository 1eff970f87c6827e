#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Mesh.h"

namespace bw::content {

// A flat, ragged-edged patch lying on the ground (mud, a wet stream bed): a rounded rectangle
// of the given half sizes whose rim wanders with the seed, built of rings so it has vertices
// inside to deform. Lumps rise up to `lumps` metres towards the middle and the rim sits at y 0.
// Texture coordinates are metres over `tile`.
class PatchMesh {
 public:
  static std::shared_ptr<Mesh> Build(float halfX, float halfZ, float lumps, float tile, std::uint32_t seed);
};

}  // namespace bw::content
