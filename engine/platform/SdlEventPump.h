#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/platform/Vibration.h"

namespace bw {

class CanvasFit;
class SdlGamepads;
class SdlRumble;
class SdlTilt;
class Window;

// Moves SDL's events into the world's Input once a frame: keys by the game's names, the left
// mouse button as pointer 0 and each touch finger as pointer 1 and up, at canvas coordinates;
// gamepads as they come and go (SdlGamepads) and the tilt of the device, or of "q"/"e" where it
// has no accelerometer (SdlTilt). F11 and Alt+Enter toggle fullscreen and never reach the game.
class SdlEventPump {
 public:
  struct Result {
    bool quit = false;        // the window was closed
    bool screenshot = false;  // F12 went down
  };

  explicit SdlEventPump(Window& window);
  ~SdlEventPump();

  Result Poll(Input& input, const CanvasFit& fit);

  // The gamepads' rumble, else a haptic device, for Vibration::Register. Weak: once the pump is
  // gone vibration falls back to its logged no-op.
  std::weak_ptr<Vibration::Motor> vibration() const;
  int gamepadCount() const;

 private:
  int PointerFor(std::int64_t finger);
  void Queue(PointerEvent e);
  // Losing focus loses the releases too: let go of everything so nothing stays held.
  void ReleaseAll(Input& input);

  Window& window_;
  std::map<std::int64_t, int> fingers_;
  std::set<std::string> heldKeys_;
  std::map<int, Vector2> heldPointers_;
  std::vector<PointerEvent> pending_;
  std::shared_ptr<SdlGamepads> gamepads_;
  std::unique_ptr<SdlTilt> tilt_;
  std::shared_ptr<SdlRumble> rumble_;
};

}  // namespace bw
