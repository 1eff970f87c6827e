#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw {
class CanvasScaler;
}

namespace bw::game {

// Wide screens (twice as wide as high or more) fit the canvas by height, so the controls at the
// sides keep their size; anything narrower fits by width. A phone turned sideways changes the
// answer, so it is asked again whenever the screen's size changes.
class Scaler : public ComponentOf<Scaler> {
 public:
  Ref<CanvasScaler> mysc;

  void Start() override;
  void Update() override;

  // The scaler's width-or-height match for a screen of that size, in whole-number ratios.
  static float MatchFor(int width, int height);

 private:
  void Apply();
  int width_ = -1, height_ = -1;  // the screen last decided for
};

// Slides its renderer's main texture steadily with game time (water, a conveyor, clouds).
class ScrollUV : public ComponentOf<ScrollUV> {
 public:
  float scrollSpeed_X = 0.5f;
  float scrollSpeed_Y = 0.5f;

  void Update() override;
};

}  // namespace bw::game
