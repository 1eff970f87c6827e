#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <memory>

namespace bw {

QualitySettings& QualitySettings::Of(World& world) {
  if (auto* s = world.FindService<QualitySettings>()) return *s;
  auto owned = std::make_unique<QualitySettings>();
  QualitySettings& s = *owned;
  world.AddService(std::move(owned));
  return s;
}

void QualitySettings::SetLevel(int level) { level_ = std::clamp(level, kLowest, kHighest); }

int QualitySettings::shadowMapSize() const {
  if (!shadows()) return 0;
  return level_ >= 3 ? 2048 : 1024;
}

float QualitySettings::shadowDistance() const {
  if (!shadows()) return 0.f;
  return level_ >= 3 ? 90.f : 60.f;
}

}  // namespace bw
