#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "tests/support/LevelFixture.h"

namespace bw {
class Slider;
class Transform;
}  // namespace bw

namespace bw::game {
class Camer;
class Hooker;
class IKControl;
class Targetter;
class TreeChanger;
class TreeHookFinder;
}  // namespace bw::game

namespace bw::test {

// Level 1 on flat ground with the level's own crane, search and winch (the real prefabs), the
// test truck carrying a hook point above its front facing its way, and, when the level's data
// brings none, a camera rig with a main camera looking along the truck from behind the hook.
// With the game's truck it is that truck (the real prefab) with its own hook, crew and camera points.
class CraneLevel {
 public:
  static constexpr Vector3 kHookOnTruck{0, 2.f, 3.f};  // on the test truck
  enum class Truck { Test, Game };

  explicit CraneLevel(Truck truck = Truck::Test);

  World& world() { return *level.tw; }
  void Step(int frames = 1) { level.tw.Step(frames); }
  void RunFor(double seconds) { level.tw.RunFor(seconds); }

  game::TreeHookFinder& finder();
  game::Hooker& hooker();
  game::TreeChanger& changer();
  game::Camer& rig();
  Transform& camera();  // the main camera's
  Transform& hook();
  Slider& power();
  GameObject& Wrench() { return level.Object("Wrench"); }
  GameObject& TreePoints() { return level.Object("TreePoints"); }

  // Where a tree stands `distance` from the hook and `degrees` to the right of its facing, level
  // with it.
  Vector3 FromHook(float distance, float degrees);
  // A standing tree as a forest plants one: tagged "Tree", the root at the middle of a capsule
  // that stands on the ground, a "Model" child at its foot.
  GameObject& PlantTree(Vector3 rootAt, const std::string& name = "pine");
  // The markers under TreePoints that are still alive.
  std::vector<game::Targetter*> Markers();
  // The driver in the cab, his hand resting on the wheel.
  game::IKControl& AddDriver();

  LevelFixture level;
};

}  // namespace bw::test
