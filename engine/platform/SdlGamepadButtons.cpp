/*
 * Maps controller buttons to the key names the game reads. A button outside the table gives an
 * empty string, which SdlGamepads::OnButton checks for before queueing, so such a press never
 * becomes a key.
 */
#include "engine/platform/SdlGamepadButtons.h"

#include <SDL.h>

namespace bw {

std::string SdlGamepadButtons::KeyName(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return "gamepad_a";
    case SDL_CONTROLLER_BUTTON_B:
      return "gamepad_b";
    case SDL_CONTROLLER_BUTTON_X:
      return "gamepad_x";
    case SDL_CONTROLLER_BUTTON_Y:
      return "gamepad_y";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return "gamepad_lb";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return "gamepad_rb";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return "pageup";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return "pagedown";
    default:
      return {};
  }
}

}  // namespace bw
