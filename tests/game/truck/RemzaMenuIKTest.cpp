/*
 * Checks where the menu character looks and rests his hand, by reading the targets and weights
 * that RemzaMenuIK leaves on the Animator after a step. The hand goes to a fixed marker, while the
 * gaze follows a crow found by name unless the scene has already set one.
 */
#include "game/truck/RemzaMenuIK.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "tests/engine/core/Approx.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

using test::Near;

// Members are built in the order they are declared: the world before the objects in it, and the
// Animator before the component that drives it.
struct MenuScene {
  test::TestWorld w;
  GameObject& remza = w->CreateGameObject("Remza");
  Animator& animator = remza.AddComponent<Animator>();
  RemzaMenuIK& ik = remza.AddComponent<RemzaMenuIK>();
  Transform& knee = w->CreateGameObject("KneeRest").transform();

  MenuScene() {
    knee.SetPosition({0.3f, 0.6f, 0.3f});
    ik.rightHandObj = &knee;
  }
  GameObject& Spawn(const char* name, Vector3 at) {
    GameObject& bird = w->CreateGameObject(name);
    bird.transform().SetPosition(at);
    return bird;
  }
};

TEST(MenuCharacter, WatchesTheSpawnedCrowAndTheNextOneWhenItHasGone) {
  MenuScene s;
  s.w.Step(2);
  EXPECT_FALSE(s.ik.lookObj);
  EXPECT_EQ(s.animator.GetLookAtWeight(), 0.f);
  EXPECT_EQ(s.animator.GetIKPositionWeight(AvatarIKGoal::RightHand), 1.f);
  EXPECT_TRUE(Near(s.animator.GetIKPosition(AvatarIKGoal::RightHand), s.knee.position()));

  s.Spawn("Crow", {0, 5, 5});  // the template, not a spawned crow
  s.w.Step();
  EXPECT_FALSE(s.ik.lookObj);

  GameObject& crow = s.Spawn("Crow(Clone)", {2, 3, 4});
  s.w.Step(2);
  EXPECT_EQ(s.ik.lookObj, &crow.transform());
  EXPECT_EQ(s.animator.GetLookAtWeight(), 1.f);
  EXPECT_TRUE(Near(s.animator.GetLookAtPosition(), {2, 3, 4}));

  // The old crow goes and a new one of the same name comes before the next step, so the gaze has
  // to let go of the first and find the second within two steps.
  s.w->Destroy(crow);
  GameObject& next = s.Spawn("Crow(Clone)", {-2, 3, 4});
  s.w.Step(2);
  EXPECT_EQ(s.ik.lookObj, &next.transform());
}

TEST(MenuCharacter, KeepsAGazeTheSceneGives) {
  MenuScene s;
  Transform& sky = s.Spawn("Sky", {0, 10, 10}).transform();
  // Set before the first step, with a crow present from the start, so any search for one would
  // show as a changed target.
  s.ik.lookObj = &sky;
  s.Spawn("Crow(Clone)", {2, 3, 4});
  s.w.Step(2);
  EXPECT_EQ(s.ik.lookObj, &sky);
  EXPECT_TRUE(Near(s.animator.GetLookAtPosition(), sky.position()));
}

}  // namespace
}  // namespace bw::game
