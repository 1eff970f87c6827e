#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bw::game {

// Scenery of random size: near the middle of the map (where the roads are) the largest sizes
// are held back in proportion to the distance, so big copies stand out only far away.
class RandomScale : public ComponentOf<RandomScale> {
 public:
  static constexpr float kFullRangeDistance = 1500.f;

  Vector2 Random_range{1.f, 10.f};
  float rScale = 1.f;
  float cDistance = 0.f;

  void Start() override;

  // The range actually drawn from at `distance` from the world origin.
  static Vector2 RangeAt(Vector2 range, float distance);
};

}  // namespace bw::game
