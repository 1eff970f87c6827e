#pragma once

#include <SDL.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/SdlSubsystem.h"

namespace bw::test {

// A gamepad made up inside SDL (its virtual joystick driver): plugging it in and out, its sticks,
// triggers and buttons, and its rumble motors go through SDL's real game-controller code, which
// produces the same events a real pad does at the next event poll. The test skips if SDL has no
// virtual joystick driver.
class VirtualGamepad {
 public:
  VirtualGamepad();
  ~VirtualGamepad();
  VirtualGamepad(const VirtualGamepad&) = delete;
  VirtualGamepad& operator=(const VirtualGamepad&) = delete;

  bool ok() const { return joystick_ != nullptr; }
  int deviceIndex() const;
  int id() const { return id_; }

  // Game-controller values: triggers 0..32767, sticks -32768..32767.
  void SetAxis(SDL_GameControllerAxis axis, Sint16 value);
  void SetButton(SDL_GameControllerButton button, bool down);
  void Unplug();

  // Each rumble the pad was asked for: low- and high-frequency motor strengths.
  std::vector<std::pair<Uint16, Uint16>> rumbles;

 private:
  struct Close {
    void operator()(SDL_Joystick* j) const { SDL_JoystickClose(j); }
  };
  static int OnRumble(void* self, Uint16 low, Uint16 high);

  SdlSubsystem joysticks_{SDL_INIT_JOYSTICK};
  std::unique_ptr<SDL_Joystick, Close> joystick_;
  int id_ = -1;
};

}  // namespace bw::test
