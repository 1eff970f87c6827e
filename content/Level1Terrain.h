#pragma once

#include "engine/core/Math.h"

namespace bw::content {

// The shape of level 1's valley: a flat logging road along +z through rolling, wooded hills.
class Level1Terrain {
 public:
  static constexpr int kResolution = 256;
  static constexpr float kSizeX = 400.f, kSizeZ = 400.f;
  static constexpr Vector3 kCorner{-200.f, 0.f, -100.f};
  static constexpr float kRoadHalfWidth = 6.f;

  // Ground height at a world point (x, z).
  static float HeightAt(float x, float z);
};

}  // namespace bw::content
