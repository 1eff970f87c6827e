#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bw::game {

// Covers an object with snow once, over coverTime seconds, by raising its material's snow
// amount from 0 to full (20). There is no uncovering.
class CoverAPI : public ComponentOf<CoverAPI> {
 public:
  static constexpr float kFullCover = 20.f;

  float coverTime = 5.f;
  bool autoStart = false;
  bool startCover = false;
  float currentCover = 0;
  float t = 0;

  void Start() override;
  void Update() override;
  void SetColor(Color color);
  void SetSnow(float value);

 private:
  bool complained_ = false;
};

}  // namespace bw::game
