#pragma once

#include "engine/core/World.h"

namespace bw {

// How much the renderer may spend, one set per World: a level from 0 (phones with little to
// spare) to 3, and the switch that turns every particle system off.
class QualitySettings : public WorldService {
 public:
  static constexpr int kLowest = 0;
  static constexpr int kHighest = 3;

  static QualitySettings& Of(World& world);

  int level() const { return level_; }
  // Clamped into 0..3.
  void SetLevel(int level);

  // Shadows from level 2; the higher level gets the sharper map and reaches further.
  bool shadows() const { return level_ >= 2; }
  int shadowMapSize() const;     // texels per side; 0 without shadows
  float shadowDistance() const;  // metres from the camera that shadows cover

  // Off: particle systems stop emitting and drop what they have, so nothing of them is drawn.
  bool particles = true;

 private:
  int level_ = 2;
};

}  // namespace bw
