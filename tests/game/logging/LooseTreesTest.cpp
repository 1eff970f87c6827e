/*
 * Covers the pieces that come loose without being hooked: trees the truck knocks over and chips
 * that drop off a log. A touched tree is swapped through the same physics copy that the winch
 * uses, which the tests recognise by its name among the scene's roots. Chips draw a random wait in
 * their first frame, then leave their parent, fall, and are removed. Both act over frames and
 * scaled time, so the tests step the world and hold weak references to objects that are expected
 * to vanish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/logging/ChipScript.h"
#include "game/logging/TreeChanger.h"
#include "game/logging/TreeDetector.h"
#include "tests/engine/core/Approx.h"
#include "tests/game/logging/CraneLevel.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

using test::CraneLevel;
using test::Near;

// Looks at root objects alone, which is enough here because the trees are planted without a parent
// and the copy takes its tree's parent. Each comparison adds 1 or 0.
int PhysicsTrees(World& w) {
  int n = 0;
  for (GameObject* root : w.activeScene().rootObjects()) n += root->name == "RigidTree(Clone)";
  return n;
}

TEST(KnockedLooseTree, OnlyTheTruckSwapsItAndOnlyOnce) {
  struct Case {
    const char* name;
    const char* tag;
    int touches;  // in one physics step
    int swaps;
  } cases[] = {
      {"the truck", "Player", 1, 1},
      {"the truck twice in one step", "Player", 2, 1},
      {"a loose log", "Rigider", 1, 0},
  };
  CraneLevel crane;
  World& w = crane.world();
  // A running total, since all rows share one level and the copies stay: it goes 1, 2, 2.
  int expected = 0;
  float x = 30;
  for (const Case& c : cases) {
    GameObject& tree = crane.PlantTree({x += 5, 3, 40}, c.name);
    auto& detector = tree.AddComponent<TreeDetector>();
    GameObject& toucher = w.CreateGameObject("Toucher");
    toucher.tag = c.tag;
    auto& collider = toucher.AddComponent<BoxCollider>();
    const Ref<GameObject> standing(&tree);
    // Calls the trigger handler directly, so both touches arrive before any frame runs. The second
    // finds a tree that still exists although its swap has begun, and it must not make another
    // copy.
    for (int i = 0; i < c.touches; ++i) detector.OnTriggerEnter(collider);
    crane.Step();
    expected += c.swaps;
    EXPECT_EQ(PhysicsTrees(w), expected) << c.name;
    EXPECT_EQ(!standing, c.swaps == 1) << c.name;
  }
}

TEST(KnockedLooseTree, TheTruckDrivingIntoItsTriggerSwapsIt) {
  CraneLevel crane;
  GameObject& tree = crane.PlantTree({0, 3, 6}, "roadside");
  tree.AddComponent<TreeDetector>();
  auto& trigger = tree.AddComponent<BoxCollider>();
  trigger.SetTrigger(true);
  trigger.SetSize({2, 6, 2});
  const Ref<GameObject> standing(&tree);
  crane.world().input().QueueKeyDown("w");
  // Stops as soon as the tree is gone, with 600 frames as a ceiling in case the truck never
  // reaches it.
  for (int frame = 0; frame < 600 && standing; ++frame) crane.Step();
  EXPECT_FALSE(standing);
  EXPECT_EQ(PhysicsTrees(crane.world()), 1);
  EXPECT_TRUE(Near(crane.changer().BrandTree->transform().position(), {0, 3, 6}, 0.5f));
}

TEST(Chip, FallsAfterAWholeFiveToNineteenScaledSecondsAndIsGoneThreeSecondsLater) {
  constexpr double kFrame = 0.05;
  test::TestWorld w;
  GameObject& log = w->CreateGameObject("Log");
  log.transform().SetPositionAndRotation({3, 4, 5}, Quaternion::Euler(0, 30, 0));
  std::vector<ChipScript*> chips;
  for (int i = 0; i < 30; ++i) {
    GameObject& chip = w->CreateGameObject("Chip", &log.transform());
    chip.transform().SetLocalPosition({1, 0.5f, static_cast<float>(i) * 0.1f});
    chip.AddComponent<BoxCollider>().SetSize({0.2f, 0.1f, 0.2f});
    chips.push_back(&chip.AddComponent<ChipScript>());
  }
  // The waits are drawn during the first frame, so they can be read only after it.
  w.Step(1, kFrame);
  std::vector<float> waits;
  for (ChipScript* c : chips) waits.push_back(c->waitTimer);
  for (float t : waits) {
    EXPECT_GE(t, 5.f);
    EXPECT_LE(t, 19.f);
    EXPECT_EQ(t, static_cast<float>(static_cast<int>(t))) << "whole seconds";
  }
  // Fails if all thirty chips were given the same wait and would drop together.
  EXPECT_GT(*std::max_element(waits.begin(), waits.end()), *std::min_element(waits.begin(), waits.end()));

  // The first to go, watched through its fall.
  ChipScript& first = **std::min_element(chips.begin(), chips.end(),
                                         [](auto* a, auto* b) { return a->waitTimer < b->waitTimer; });
  // Needed because the chip is destroyed before the test ends. The plain reference is last read
  // while the chip is still alive.
  const Ref<GameObject> chip(&first.gameObject());
  const Vector3 at = first.transform().position();
  const double started = w->time().timeAsDouble();  // its wait began in the first frame
  while (w->time().timeAsDouble() < started + first.waitTimer - 0.1) w.Step(1, kFrame);
  EXPECT_EQ(chip->transform().parent(), &log.transform());
  EXPECT_FALSE(chip->GetComponent<Rigidbody>());
  // Three frames add 0.15 s, from about 0.1 s before the end of the wait to just after it. For a
  // wait of 5 s that is from about 4.9 to 5.05.
  w.Step(3, kFrame);
  EXPECT_EQ(chip->transform().parent(), nullptr);
  ASSERT_TRUE(chip->GetComponent<Rigidbody>());
  EXPECT_LT(chip->transform().position().y, at.y) << "it falls";
  EXPECT_TRUE(Near(chip->transform().position(), at, 0.2f)) << "from where it hung";
  while (w->time().timeAsDouble() < started + first.waitTimer + 2.9) w.Step(1, kFrame);
  EXPECT_TRUE(chip);
  // Four frames add 0.2 s, which carries the chip from about 2.9 s to 3.1 s after its wait and so
  // past its removal.
  w.Step(4, kFrame);
  EXPECT_FALSE(chip);
}

TEST(Chip, StaysOnWhileTheGameIsPaused) {
  test::TestWorld w;
  GameObject& log = w->CreateGameObject("Log");
  GameObject& chip = w->CreateGameObject("Chip", &log.transform());
  chip.AddComponent<ChipScript>();
  w->time().SetTimeScale(0.f);
  // Longer than the longest wait and the fall together, 19 + 3 = 22 s, so a chip counting real
  // time would have dropped by now.
  w.RunFor(25, 0.1);
  EXPECT_EQ(chip.transform().parent(), &log.transform());
  EXPECT_FALSE(chip.GetComponent<Rigidbody>());
}

}  // namespace
}  // namespace bw::game
