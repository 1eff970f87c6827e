/*
 * Turns the stored level into shadow budgets: levels 0 and 1 give 0 for both, 2 gives 1024 texels
 * over 60 metres, 3 gives 2048 over 90.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/core/ServiceCache.h"

namespace bw {

QualitySettings& QualitySettings::Of(World& world) { return CachedOrAddedService<QualitySettings>(world); }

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
