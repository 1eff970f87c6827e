#include "game/camera/CamCover.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SmoothFollow.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/TypeRegistry.h"
#include "game/camera/Camer.h"
#include "tests/engine/core/Approx.h"
#include "tests/game/logging/CraneLevel.h"

namespace bw::game {
namespace {

using test::CraneLevel;
using test::Near;

// The game has no dialogue yet; this stands in for one under the name a scene would give it.
class TextTrigger : public ComponentOf<TextTrigger> {};

// The rig on the game's truck with the camera held where a test puts it (the follower off), and the
// sidestep at rest.
class Sidestep : public ::testing::Test {
 protected:
  void SetUp() override {
    rig().smooth->SetEnabled(false);
    cover().timer = 0;
    follower().SetLocalPosition(Vector3::zero());
  }

  Camer& rig() { return crane.rig(); }
  CamCover& cover() { return *rig().cover(); }
  Transform& follower() { return *cover().myf; }
  GameObject& Box(Vector3 at, const char* name = "Rock") {
    GameObject& box = crane.world().CreateGameObject(name);
    box.transform().SetPosition(at);
    box.AddComponent<BoxCollider>().SetSize({2, 2, 2});
    return box;
  }
  // The camera jumps to `at` from high above it, where nothing touches it.
  void MoveCameraTo(Vector3 at) {
    crane.camera().SetPosition({at.x, 40, at.z});
    crane.Step();
    crane.camera().SetPosition(at);
    crane.Step();
  }

  CraneLevel crane{CraneLevel::Truck::Game};
};

TEST_F(Sidestep, OnlySceneryOtherThanTheTruckTreesAndDialogueTriggersIsDodged) {
  auto types = std::make_shared<TypeRegistry>();
  types->Component<TextTrigger>("TextTrigger");
  SceneTypes::Remember(crane.world(), types);
  struct Case {
    const char* name;
    std::function<Vector3()> inside;
    bool dodged;
  } cases[] = {
      {"a rock", [&] { return Box({30, 3, 30}).transform().position(); }, true},
      // The sphere is 0.35 m round the camera; the boxes are 2 m across.
      {"a rock face 0.3 m away", [&] { return Box({-30, 3, -30}).transform().position() + Vector3(1.3f, 0, 0); },
       true},
      {"a rock face 0.4 m away", [&] { return Box({0, 3, 60}).transform().position() + Vector3(1.4f, 0, 0); },
       false},
      {"a tree", [&] {
         GameObject& tree = Box({-30, 3, 30}, "pine");
         tree.tag = "Tree";
         return tree.transform().position();
       }, false},
      {"a dialogue trigger", [&] {
         GameObject& talk = Box({30, 3, -30}, "Talk");
         talk.GetComponent<BoxCollider>()->SetTrigger(true);
         talk.AddComponent<TextTrigger>();
         return talk.transform().position();
       }, false},
      // Its own body, a child of the truck.
      {"the truck's trailer",
       [&] { return crane.level.Object("Trailer").transform().TransformPoint({0, 0.8f, -0.2f}); }, false},
  };
  for (const Case& c : cases) {
    cover().timer = 0;
    MoveCameraTo(c.inside());
    EXPECT_EQ(cover().timer > 2.9f, c.dodged) << c.name << ": timer " << cover().timer;
  }
}

TEST_F(Sidestep, TheFollowedPointStepsAsideForThreeSecondsThenComesBack) {
  MoveCameraTo(Box({30, 3, 30}).transform().position());
  ASSERT_GT(cover().timer, 2.9f);
  crane.RunFor(1);
  // Easing at twice the frame time a frame: about 1 - e^-2 of the way in a second.
  EXPECT_NEAR(follower().localPosition().x, 2.5f * (1 - std::exp(-2.f)), 0.05f);
  EXPECT_NEAR(follower().localPosition().y, 0.f, 1e-5f);
  EXPECT_NEAR(follower().localPosition().z, 0.f, 1e-5f);
  crane.RunFor(1.8);
  EXPECT_GT(follower().localPosition().x, 2.4f) << "still aside";
  crane.RunFor(1.2);
  EXPECT_LT(follower().localPosition().x, 2.f) << "on the way back";
  crane.RunFor(4);
  EXPECT_TRUE(Near(follower().localPosition(), Vector3::zero(), 0.02f));
}

TEST_F(Sidestep, SwitchedOffTheFollowedPointStaysStraightBehind) {
  MoveCameraTo(Box({30, 3, 30}).transform().position());
  crane.RunFor(1);
  ASSERT_GT(follower().localPosition().x, 1.f);
  cover().work = false;
  crane.Step();
  EXPECT_EQ(follower().localPosition(), Vector3::zero());
  EXPECT_EQ(cover().timer, 0.f);
  MoveCameraTo(Box({-30, 3, -30}).transform().position());
  crane.RunFor(0.5);
  EXPECT_EQ(follower().localPosition(), Vector3::zero()) << "a bump while switched off";
}

// The camera is in its chase place before the first physics step: a level does not open with the
// view sidestepping off something it only touched on its way there.
TEST(SidestepAtStart, ALevelOpensWithTheViewAtRest) {
  CraneLevel crane{CraneLevel::Truck::Game};
  crane.Step(5);
  CamCover& cover = *crane.rig().cover();
  EXPECT_LE(cover.timer, 0.f);
  EXPECT_EQ(cover.myf->localPosition(), Vector3::zero());
}

}  // namespace
}  // namespace bw::game
