#pragma once

namespace bw {
class World;
}

namespace bw::app {

// Takes a run that starts outside a level into one through the main menu, as a player would:
// Continue when the menu offers it, else New game and the first open stage of level 1. Each
// press gets a moment to take effect before the next.
class MenuEntry {
 public:
  static constexpr double kSettle = 0.5;     // real seconds between presses
  static constexpr double kPatience = 10.0;  // real seconds in the menu before saying it is stuck

  // Call from within the frame's input actions; does nothing outside the main menu.
  void Step(World& world);

 private:
  double lastPress_ = -1.0;
  double arrived_ = -1.0;  // real time the menu was first seen
  bool warned_ = false;
};

}  // namespace bw::app
