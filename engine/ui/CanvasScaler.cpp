#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace bw {

CanvasScaler::~CanvasScaler() = default;

float CanvasScaler::ScaleFactor(Vector2 screenSize) const {
  // A minimised window or an unset reference has no meaningful ratio; keep the layout unscaled.
  if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return 1.f;
  const float match = std::isnan(matchWidthOrHeight) ? 0.f : mathf::Clamp01(matchWidthOrHeight);
  const float logWidth = std::log2(screenSize.x / referenceResolution.x);
  const float logHeight = std::log2(screenSize.y / referenceResolution.y);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace bw
