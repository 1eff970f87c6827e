#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace bw::content {

// A stage's finish as a place on the road: two log posts either side with a crossbeam over the
// road and a board hanging from its middle, braced at the feet. The posts, braces and beam are
// submesh 0 (bark), the board submesh 1 (paint). `width` is the clear span between the posts,
// `height` the underside of the beam; centred on the origin at the ground, the board facing z.
class FinishGateMesh {
 public:
  static constexpr int kWoodSubmesh = 0;
  static constexpr int kBoardSubmesh = 1;

  static std::shared_ptr<Mesh> Build(float width, float height);
};

}  // namespace bw::content
