#pragma once

#include <array>
#include <cstdint>

#include "engine/physics/PhysicsLayers.h"

namespace bw {

// Which pairs of layers collide; all of them until told otherwise. Symmetric.
class LayerCollisionMatrix {
 public:
  LayerCollisionMatrix();
  void SetIgnored(int a, int b, bool ignored);
  bool Ignored(int a, int b) const;

 private:
  std::array<std::uint32_t, kLayerCount> collidesWith_;
};

}  // namespace bw
