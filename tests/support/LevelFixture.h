#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "game/flow/GameEngine.h"
#include "game/truck/ZVC_CarControllerV3.h"
#include "tests/support/TestWorld.h"

namespace bw::test {

// The game's scenes in a test world, from its own build list and data. By default level 1 is
// swapped for its controller, driving screen and menus (the real prefabs) with three stages on a
// large flat ground and the stock truck (tagged "Player") at the origin, so tests drive on open
// ground; with `realLevels` every level is the game's own. `addToLevel` puts a test's own pieces
// into the flat level once the truck stands in it, before anything in the level starts.
class LevelFixture {
 public:
  // The flat level with the game's own truck (its crew and camera points) and the levels' main
  // camera, in place of the stock truck.
  struct GameTruck {};

  explicit LevelFixture(bool realLevels = false, std::function<void(Scene&)> addToLevel = {});
  explicit LevelFixture(GameTruck);

  // Loads level 1 at the given stage and runs until its controller has started.
  game::GameEngine& StartLevel(int stage = 0);
  game::GameEngine& engine();
  game::ZVC_CarControllerV3& truck();
  GameObject& Object(const std::string& name);  // includes inactive objects
  bool Shown(const std::string& name);            // active in the hierarchy
  int ActiveBuildIndex() { return tw->activeScene().buildIndex(); }
  // Steps until a scene load after this call has activated that build index, or that scene by
  // name (gives up after maxFrames). A scene that moves on in its first frame still counts.
  bool RunUntilLoaded(int buildIndex, int maxFrames = 120);
  bool RunUntilLoaded(const std::string& name, int maxFrames = 120);
  int loads() const { return loads_; }
  Store& store() { return tw->store(); }

  TestWorld tw;

 private:
  // Level 1 built from the test scene `file`; `withTruck` adds the test truck to it.
  LevelFixture(const char* file, bool withTruck, std::function<void(Scene&)> addToLevel);
  template <class Match>
  bool RunUntil(Match match, int maxFrames);

  int loads_ = 0;
  std::vector<std::pair<int, std::string>> loaded_;  // build index and name of each activation
};

}  // namespace bw::test
