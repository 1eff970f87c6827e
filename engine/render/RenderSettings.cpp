/*
 * Fetches the world's settings and evaluates linear fog: with start 0 and end 300, distance 75
 * yields 0.75.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace bw {

RenderSettings& RenderSettings::Of(World& world) { return world.FindOrAddService<RenderSettings>(); }

float RenderSettings::FogFactor(float distance) const {
  if (!fog) return 1.f;
  // The floor avoids dividing by zero when both distances are equal.
  const float span = std::max(fogEndDistance - fogStartDistance, 1e-4f);
  return std::clamp((fogEndDistance - distance) / span, 0.f, 1.f);
}

}  // namespace bw
