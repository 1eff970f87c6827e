#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace bw::content {

// A rectangle facing up, centred on the origin, with a vertex about every `spacing` metres so a
// surface shader can wave it (water). Its two ends along z bend down by `drop` over their last
// `fall` metres, so a sheet of water laid over flat ground meets the ground at its edges instead
// of hanging in the air. Texture coordinates are metres over `tile`.
class SheetMesh {
 public:
  static std::shared_ptr<Mesh> Build(float sizeX, float sizeZ, float spacing, float tile, float fall = 0.f,
                                     float drop = 0.f);
};

}  // namespace bw::content
