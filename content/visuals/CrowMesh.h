#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace bw::content {

// A crow, some 0.45 m from beak to tail: the body with head, beak, tail and legs, standing on
// the origin and facing z; and one wing apart, so it can fold and flap, its root at the origin
// reaching out along x on the given side (-1 left, 1 right).
class CrowMesh {
 public:
  static constexpr float kShoulderHeight = 0.17f;  // where the wings' roots sit on the body
  static constexpr float kShoulderForward = 0.03f;
  static constexpr float kShoulderSide = 0.05f;

  static std::shared_ptr<Mesh> Body();
  static std::shared_ptr<Mesh> Wing(float side);
};

}  // namespace bw::content
