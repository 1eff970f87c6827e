#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Bounds.h"

namespace bw {

// The six planes of a view volume, for throwing away what a camera (or the sun's shadow view)
// cannot see before it costs a draw.
class Frustum {
 public:
  // From a view-projection matrix (GL clip space).
  explicit Frustum(const glm::mat4& viewProjection);
  // Conservative: a box that straddles a corner may pass.
  bool Intersects(const Bounds& box) const;

 private:
  std::array<glm::vec4, 6> planes_;  // xyz normal pointing inwards, w offset
};

}  // namespace bw
