#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/publisher/TipTimer.h"

namespace bw {
class GameObject;
class World;
}  // namespace bw

namespace bw::app {

// Takes a run that starts outside a level into one as a player would: on the start screen the
// start button, then the panel that lets the player in once its button answers; in the main
// menu Continue when it offers it, else New game and the first open stage of level 1. Each press
// gets a moment to take effect before the next.
class MenuEntry {
 public:
  static constexpr double kSettle = 0.5;     // real seconds between presses
  static constexpr double kPatience = 10.0;  // real seconds in the menu before saying it is stuck

  // Call from within the frame's input actions; does nothing outside the main menu.
  void Step(World& world);
  // The publisher's canvas, which lies over every scene from the start screen on: its start button
  // is pressed, its loading bar waited for, and the pause panel and the play-time tips are
  // dismissed once their buttons answer. True while one of them shows: the menus beneath wait.
  bool PublisherPanels(World& world);

 private:
  bool Settled(double now) const { return lastPress_ < 0 || now - lastPress_ >= kSettle; }
  void PressOnce(GameObject& control, double now);
  // The play-time tip's timer. Finding it walks every object, so it is looked for again only when
  // the scene changes, or each second while there is none.
  game::TipTimer* Tip(World& world);

  double lastPress_ = -1.0;
  double arrived_ = -1.0;  // real time the menu was first seen
  bool warned_ = false;
  Ref<game::TipTimer> tip_;
  std::uint64_t tipScene_ = 0;
  double tipLookedAt_ = -1.0;  // real time
};

}  // namespace bw::app
