#pragma once

#include "engine/core/Component.h"

namespace bw::game {

// The cooling-fan icon's spin: half a turn per second about its own z axis.
class UIFan : public ComponentOf<UIFan> {
 public:
  static constexpr float kDegreesPerSecond = 180.f;

  void Update() override;
};

}  // namespace bw::game
