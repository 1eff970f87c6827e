#pragma once

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace bw {

// The scene's fog and ambient light, one set per World. Lives as a world service so game code
// can set it whether or not anything draws (headless runs).
class RenderSettings : public WorldService {
 public:
  // The world's settings, made with the defaults on first use.
  static RenderSettings& Of(World& world);

  bool fog = false;
  // Linear fog: nothing at the start distance, only fog colour from the end distance on.
  float fogStartDistance = 0.f;
  float fogEndDistance = 300.f;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.f};
  Color ambientLight{0.25f, 0.25f, 0.28f, 1.f};

  // How much of a surface's own colour survives at that distance: 1 near, 0 in full fog, and 1
  // everywhere with fog off. The shaders compute the same curve per pixel.
  float FogFactor(float distance) const;
};

}  // namespace bw
