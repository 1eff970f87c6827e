#pragma once

#include "engine/core/Component.h"

namespace bw::content {

// Keyboard and gamepad hands on the on-screen gear knob: digits 1 to 4 put it at P, R, N or D;
// Page Up and Page Down (the D-pad) step it towards P or D. Moves go through the knob's slider,
// so they click, shift and stay locked out while the knob is locked.
class GearKnobKeys : public ComponentOf<GearKnobKeys> {
 public:
  void Update() override;
};

}  // namespace bw::content
