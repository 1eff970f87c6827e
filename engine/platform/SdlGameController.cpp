/*
 * Wraps one SDL controller handle, reading its instance id and name once on opening.
 */
#include "engine/platform/SdlGameController.h"

#include <SDL.h>

#include <algorithm>

namespace bw {

std::unique_ptr<SdlGameController> SdlGameController::Open(int deviceIndex, std::string& error) {
  SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
  if (!handle) {
    error = SDL_GetError();
    return nullptr;
  }
  return std::unique_ptr<SdlGameController>(new SdlGameController(handle));
}

SdlGameController::SdlGameController(SDL_GameController* handle) : handle_(handle) {
  // The device index used to open a pad can shift as devices come and go; the instance id stays
  // the same while it is connected.
  id_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
  const char* name = SDL_GameControllerName(handle);
  name_ = name ? name : "gamepad";
}

bool SdlGameController::Rumble(float strength, int milliseconds) {
  // Clamped first so the cast cannot overflow: 0.5 gives 32767, and anything above 1 gives 65535.
  const auto level = static_cast<Uint16>(std::clamp(strength, 0.f, 1.f) * 0xFFFF);
  return SDL_GameControllerRumble(handle_.get(), level, level, static_cast<Uint32>(std::max(0, milliseconds))) == 0;
}

}  // namespace bw
