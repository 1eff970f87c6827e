#pragma once

namespace bw {
class World;
}

namespace bw::game {

// The ad dispatcher's entry points that the rest of the game fires without waiting for a
// result. Requests are counted per world; the host activity serves them once it is connected.
class QPADManager {
 public:
  static void ShowADOnPlay(World& world);
  static int onPlayRequests(World& world);
  // Hands the exit to the host (the desktop host quits); a host that lacks it is logged and the
  // game quits itself.
  static void VantorExit(World& world);
};

}  // namespace bw::game
