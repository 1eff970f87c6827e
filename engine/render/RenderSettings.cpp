#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <memory>

namespace bw {

RenderSettings& RenderSettings::Of(World& world) {
  if (auto* s = world.FindService<RenderSettings>()) return *s;
  auto owned = std::make_unique<RenderSettings>();
  RenderSettings& s = *owned;
  world.AddService(std::move(owned));
  return s;
}

float RenderSettings::FogFactor(float distance) const {
  if (!fog) return 1.f;
  const float span = std::max(fogEndDistance - fogStartDistance, 1e-4f);
  return std::clamp((fogEndDistance - distance) / span, 0.f, 1.f);
}

}  // namespace bw
