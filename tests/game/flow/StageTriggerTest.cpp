/*
 * Sends a tagged body through trigger volumes and checks both the volume's `once` latch and the
 * panel the level shows. Volumes and mover share x = 30 and y = 2, so z alone decides what is
 * touched and when: the mover starts at z = -6 and covers 12 units a second. The truck loses its
 * "Player" tag first, which leaves the mover as the only possible player.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/FailZone.h"
#include "game/flow/LevelFinisher.h"
#include "tests/support/LevelFixture.h"

namespace bw::game {
namespace {

class StageTriggerTest : public ::testing::Test {
 protected:
  test::LevelFixture level;
  World& world() { return *level.tw; }

  void SetUp() override {
    level.StartLevel();
    world().FindWithTag("Player")->tag = "Untagged";  // the parked truck stays out of it
  }

  // Everything happens on a lane clear of the parked truck.
  static constexpr float kLane = 30.f;

  // The box is 4 units wide and centred on the mover's line, so a volume placed at z = 4 covers z
  // from 2 to 6. The component under test goes on last, when its trigger is already in place.
  template <class Volume>
  Volume& AddVolume(const char* name, Vector3 at) {
    GameObject& obj = world().CreateGameObject(name);
    obj.transform().SetPosition(at + Vector3{kLane, 2, 0});
    auto& box = obj.AddComponent<BoxCollider>();
    box.SetSize({4, 4, 4});
    box.SetTrigger(true);
    return obj.AddComponent<Volume>();
  }

  // A body gliding along +z through everything placed on that line.
  GameObject& AddMover(const char* tag, bool colliderOnChild = false) {
    GameObject& mover = world().CreateGameObject("Mover");
    mover.tag = tag;
    mover.transform().SetPosition({kLane, 2, -6});
    auto& body = mover.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    // The tag and the body stay on the mover while the child holds only the collider, so the
    // object that touches the volume is not the tagged one.
    GameObject& shapeHolder = colliderOnChild ? world().CreateGameObject("MoverShape", &mover.transform()) : mover;
    shapeHolder.AddComponent<BoxCollider>();
    level.tw.Step();
    body.SetVelocity({0, 0, 12});
    return mover;
  }
};

TEST_F(StageTriggerTest, OnlyTheTruckRootPassesTheStageAndOnlyOnce) {
  struct Case {
    const char* tag;
    bool colliderOnChild;
    bool passes;
  } cases[] = {{"Player", false, true}, {"Driver", false, false}, {"Untagged", false, false}, {"Player", true, false}};
  for (const Case& c : cases) {
    // Each case needs a fresh level, or a panel shown by an earlier case would still be up. The
    // new level's truck is tagged again, so the tag has to be removed again too.
    level.StartLevel();
    world().FindWithTag("Player")->tag = "Untagged";
    auto& finish = AddVolume<LevelFinisher>("Finish", {0, 0, 4});
    AddMover(c.tag, c.colliderOnChild);
    level.tw.RunFor(2.0);
    EXPECT_EQ(finish.once, c.passes) << c.tag << (c.colliderOnChild ? " (child collider)" : "");
    EXPECT_EQ(level.Shown("PassedObj"), c.passes) << c.tag;
  }
}

TEST_F(StageTriggerTest, TwoFailureVolumesReportTwiceAndTheFailureShowsOnce) {
  auto& first = AddVolume<FailZone>("FailA", {0, 0, 2});
  auto& second = AddVolume<FailZone>("FailB", {0, 0, 12});
  AddMover("Player");
  // In 1.5 s the mover gets from z = -6 to about 12, through FailA at 0 to 4 and into FailB at 10
  // to 14, before the delayed failure panel can stop time.
  level.tw.RunFor(1.5);
  EXPECT_TRUE(first.once);
  EXPECT_TRUE(second.once);
  level.tw.RunFor(2.5);
  EXPECT_TRUE(level.Shown("FailedObj"));
  EXPECT_EQ(world().time().timeScale(), 0.f);
}

TEST_F(StageTriggerTest, AFinishAfterTheFailurePanelIsLatchedButIgnored) {
  level.engine().LevelFailed();
  level.tw.RunFor(2.1);
  ASSERT_TRUE(level.Shown("FailedObj"));
  world().time().SetTimeScale(1.f);  // keep the physics running to reach the finish
  auto& finish = AddVolume<LevelFinisher>("Finish", {0, 0, 4});
  AddMover("Player");
  level.tw.RunFor(2.0);
  // The latch proves that the mover reached the finish, so the missing panel below is the level's
  // refusal and not a miss.
  EXPECT_TRUE(finish.once);
  EXPECT_FALSE(level.Shown("PassedObj"));
}

TEST_F(StageTriggerTest, AFailureVolumeHidesItsBoxWhenCreated) {
  GameObject& obj = world().CreateGameObject("FailBox");
  auto& renderer = obj.AddComponent<MeshRenderer>();
  // The renderer must be there first, because the zone hides it on creation and no step is run
  // before the check.
  obj.AddComponent<FailZone>();
  EXPECT_FALSE(renderer.enabled());
}

}  // namespace
}  // namespace bw::game
