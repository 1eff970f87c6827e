#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Input.h"

namespace bw {

class CanvasFit;
class Window;

// Moves SDL's events into the world's Input once a frame: keys by the game's names, the left
// mouse button as pointer 0 and each touch finger as pointer 1 and up, at canvas coordinates.
// F11 and Alt+Enter toggle fullscreen and never reach the game.
class SdlEventPump {
 public:
  struct Result {
    bool quit = false;        // the window was closed
    bool screenshot = false;  // F12 went down
  };

  explicit SdlEventPump(Window& window) : window_(window) {}

  Result Poll(Input& input, const CanvasFit& fit);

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
};

}  // namespace bw
