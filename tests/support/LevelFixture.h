#pragma once

#include <string>

#include "engine/core/World.h"
#include "game/flow/GameEngine.h"
#include "game/truck/ZVC_CarControllerV3.h"
#include "tests/support/TestWorld.h"

namespace bw::test {

// The game's scenes in a test world: level 1's controller, stages and menus at build index 2 on
// a large flat ground with the real truck (tagged "Player") at the origin, a second such level at
// 3, and the real "Loading" scene. The valley itself is left out so tests drive on open ground.
class LevelFixture {
 public:
  LevelFixture();

  // Loads level 1 at the given stage and runs until its controller has started.
  game::GameEngine& StartLevel(int stage = 0);
  game::GameEngine& engine();
  game::ZVC_CarControllerV3& truck();
  GameObject& Object(const std::string& name);  // includes inactive objects
  bool Shown(const std::string& name);            // active in the hierarchy
  int ActiveBuildIndex() { return tw->activeScene().buildIndex(); }
  // Steps until a scene load after this call activates that build index (gives up after maxFrames).
  bool RunUntilLoaded(int buildIndex, int maxFrames = 120);
  int loads() const { return loads_; }
  Store& store() { return tw->store(); }

  TestWorld tw;

 private:
  int loads_ = 0;
};

}  // namespace bw::test
