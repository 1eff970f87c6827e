#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace bw {

// Ready-made meshes for scenes built in code: boxes for crates and stand-ins, planes for ground
// and water. Each is new, so it may be edited freely.
class MeshPrimitives {
 public:
  // A unit cube centred on the origin: four vertices per face, so each face has its own normal.
  static std::shared_ptr<Mesh> Cube();
  // A size x size square in the x-z plane, facing up, split into divisions^2 quads (more
  // vertices for meshes that are deformed later, such as mud).
  static std::shared_ptr<Mesh> Plane(float size = 10.f, int divisions = 1);
};

}  // namespace bw
