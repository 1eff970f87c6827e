#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/platform/Input.h"
#include "engine/platform/SdlGameController.h"
#include "engine/platform/SdlSubsystem.h"

union SDL_Event;

namespace bw {

// The connected gamepads, through SDL's game-controller API: pads are opened as they are plugged
// in (pads already there at start arrive the same way) and closed when pulled out. Their
// triggers and left stick become the Gamepad device's axes (SdlGamepadAxes) and their buttons
// keys (SdlGamepadButtons). A pad that goes away lets go of everything it held, so a trigger
// pulled at the moment of unplugging does not stay pulled.
class SdlGamepads {
 public:
  SdlGamepads();

  // Takes the game-controller events into Input; false for every other event.
  bool Handle(const SDL_Event& e, Input& input);
  // Lets go of every button and axis of every pad, as when the window loses focus.
  void ReleaseAll(Input& input);

  int count() const { return static_cast<int>(pads_.size()); }
  // Rumbles the pad used last, else any pad that can; false when none can.
  bool Rumble(float strength, int milliseconds);

 private:
  struct Pad {
    std::unique_ptr<SdlGameController> controller;
    std::set<std::string> heldKeys;
    std::array<float, 3> axes{};  // throttle, brake, steer as last queued
  };
  void Add(int deviceIndex);
  void Release(Pad& pad, Input& input);
  void OnAxis(Pad& pad, int sdlAxis, std::int16_t raw, Input& input);
  void OnButton(Pad& pad, int sdlButton, bool down, Input& input);

  SdlSubsystem subsystem_;
  std::map<int, Pad> pads_;  // by joystick instance id
  int lastUsed_ = -1;
};

}  // namespace bw
