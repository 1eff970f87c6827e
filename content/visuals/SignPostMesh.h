#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace bw::content {

// A roadside sign: a square post (submesh 0) carrying a board (submesh 1) of the given size at
// its top, facing z, the post's foot at the origin. With `arrow` the board's right end is cut to
// a point, for a sign that shows the way.
class SignPostMesh {
 public:
  static constexpr int kPostSubmesh = 0;
  static constexpr int kBoardSubmesh = 1;

  static std::shared_ptr<Mesh> Build(float height, Vector2 board, bool arrow);
};

}  // namespace bw::content
