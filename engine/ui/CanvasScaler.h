#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bw {

// Scales a canvas laid out at the reference resolution to fit the real screen.
class CanvasScaler : public ComponentOf<CanvasScaler> {
 public:
  ~CanvasScaler() override;

  Vector2 referenceResolution{1280, 720};
  // 0 follows the screen width, 1 the height; values between blend the two.
  float matchWidthOrHeight = 0.f;

  // Blended in log space, so a screen twice as wide and half as high comes out at scale 1 at
  // match 0.5 rather than at 1.25.
  float ScaleFactor(Vector2 screenSize) const;
};

}  // namespace bw
