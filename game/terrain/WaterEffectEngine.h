#pragma once

#include "engine/core/Component.h"

namespace bw::game {

// The screen's rain and mud splash on "Canvas". The mud wheels keep the splash fed through
// these fields; drawing the splash and the drops comes with the deformable surfaces.
class WaterEffectEngine : public ComponentOf<WaterEffectEngine> {
 public:
  bool Water = false;
  bool Mud = false;
  bool Muddy = false;
  float mudAlpha = 0;
  float MudTimer = 0;
};

}  // namespace bw::game
