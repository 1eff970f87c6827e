/*
 * Opens pads as SDL announces them and turns their axis and button events into Input calls. Each
 * pad keeps the keys it holds and its last axis values, so repeated readings are dropped and
 * everything can be let go when the pad is unplugged or focus is lost. The pad used last is
 * remembered and gets the rumble first.
 */
#include "engine/platform/SdlGamepads.h"

#include <SDL.h>

#include <cmath>

#include "engine/platform/SdlGamepadAxes.h"
#include "engine/platform/SdlGamepadButtons.h"

namespace bw {

namespace {

// Runs as the constructor's argument, so the hint is in place before the subsystem starts.
std::uint32_t GameControllerFlags() {
  // Phones would otherwise list their accelerometer as a joystick; tilt reads it as a sensor.
  SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
  return SDL_INIT_GAMECONTROLLER;
}

}  // namespace

SdlGamepads::SdlGamepads() : subsystem_(GameControllerFlags()) {}

bool SdlGamepads::Handle(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device `which` is a device index; in the other controller events it is the
      // instance id that keys pads_.
      Add(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
        // Released before the erase, which would lose the record of what the pad still holds.
        Release(it->second, input);
        pads_.erase(it);
      }
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (auto it = pads_.find(e.caxis.which); it != pads_.end())
        OnAxis(it->second, e.caxis.axis, e.caxis.value, input);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto it = pads_.find(e.cbutton.which); it != pads_.end())
        OnButton(it->second, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, input);
      return true;
    case SDL_CONTROLLERDEVICEREMAPPED:
      return true;
    default:
      return false;
  }
}

void SdlGamepads::Add(int deviceIndex) {
  // A pad present at start can be announced twice: once as SDL finds it, once as the
  // game-controller API starts.
  if (pads_.count(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
  std::string error;
  std::unique_ptr<SdlGameController> controller = SdlGameController::Open(deviceIndex, error);
  if (!controller) {
    SDL_LogWarn(SDL_LOG_CATEGORY_INPUT, "gamepad %d cannot be opened: %s", deviceIndex, error.c_str());
    return;
  }
  const int id = controller->id();
  pads_[id].controller = std::move(controller);
}

void SdlGamepads::OnAxis(Pad& pad, int sdlAxis, std::int16_t raw, Input& input) {
  const auto reading = SdlGamepadAxes::Translate(sdlAxis, raw);
  if (!reading) return;
  float& last = pad.axes[static_cast<size_t>(reading->axis)];
  if (reading->value == last) return;  // a stick wandering inside its dead zone is no news
  last = reading->value;
  input.QueueAxis(reading->axis, reading->value, Device::Gamepad);
  // Letting a stick return to rest does not make its pad the last used.
  if (std::fabs(reading->value) >= Input::kAtRest) lastUsed_ = pad.controller->id();
}

void SdlGamepads::OnButton(Pad& pad, int sdlButton, bool down, Input& input) {
  // Set before the name check, so even a button the game never hears of marks its pad as in use.
  if (down) lastUsed_ = pad.controller->id();
  const std::string key = SdlGamepadButtons::KeyName(sdlButton);
  if (key.empty()) return;
  // Queues only real changes: insert reports whether the key was new, erase whether it was held.
  if (down && pad.heldKeys.insert(key).second) input.QueueKeyDown(key, Device::Gamepad);
  if (!down && pad.heldKeys.erase(key)) input.QueueKeyUp(key);
}

void SdlGamepads::Release(Pad& pad, Input& input) {
  for (const std::string& key : pad.heldKeys) input.QueueKeyUp(key);
  pad.heldKeys.clear();
  for (size_t a = 0; a < pad.axes.size(); ++a) {
    // Axes already at 0 are skipped, so an idle pad sends nothing.
    if (pad.axes[a] != 0.f) input.QueueAxis(static_cast<Axis>(a), 0.f, Device::Gamepad);
    pad.axes[a] = 0.f;
  }
}

void SdlGamepads::ReleaseAll(Input& input) {
  for (auto& [id, pad] : pads_) Release(pad, input);
}

// Tries the last used pad, then the others until one accepts. If the last used pad is gone or has
// no motors, another may rumble; false means none could.
bool SdlGamepads::Rumble(float strength, int milliseconds) {
  if (auto it = pads_.find(lastUsed_); it != pads_.end() && it->second.controller->Rumble(strength, milliseconds))
    return true;
  for (auto& [id, pad] : pads_)
    if (id != lastUsed_ && pad.controller->Rumble(strength, milliseconds)) return true;
  return false;
}

}  // namespace bw
