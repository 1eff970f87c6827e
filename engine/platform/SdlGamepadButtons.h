#pragma once

#include <string>

namespace bw {

// The key names a gamepad's buttons reach the game by, so the game reads them like keys:
//
//   A "gamepad_a"   B "gamepad_b"   X "gamepad_x"   Y "gamepad_y"
//   left shoulder "gamepad_lb"      right shoulder "gamepad_rb"
//   D-pad up "pageup"               D-pad down "pagedown"   (the gear knob, as on the keyboard)
//
// Buttons are named by position on an Xbox-style pad, as SDL's game-controller API reports
// them. Other buttons have no name and reach the game as nothing.
class SdlGamepadButtons {
 public:
  // Empty for a button without a name.
  static std::string KeyName(int sdlButton);
};

}  // namespace bw
