#pragma once

#include "engine/core/Component.h"

namespace bw::game {

// A loose piece on something in the level: it stays attached for 5 to 19 s (a whole number, drawn
// when it starts), then drops off as a physics object and is gone 3 s later.
class ChipScript : public ComponentOf<ChipScript> {
 public:
  static constexpr int kFirstSecond = 5, kPastLastSecond = 20;  // the draw's range, end excluded
  static constexpr float kFallSeconds = 3.f;

  float waitTimer = 0.f;  // scaled seconds it stays attached

  void Start() override;

 private:
  Routine HangThenFall();
};

}  // namespace bw::game
