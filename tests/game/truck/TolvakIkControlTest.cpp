/*
 * Checks how the passenger in the truck braces his hand and turns his head. The brake pedal's
 * value passes through the truck to the IK weights on his Animator, and a camera trigger touching
 * his box starts a timed glance at the driver. The fixture starts the level, seats him and links
 * his markers before the first step, which his start-up needs. The glance test then samples the
 * state just before and after each expected switch.
 */
#include "game/truck/TolvakIkControl.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "tests/engine/core/Approx.h"
#include "tests/support/LevelFixture.h"
#include "vehicle/ZVC_PedalRegistry.h"
#include "vehicle/ZVC_UIController.h"

namespace bw::game {
namespace {

using test::Near;

// The passenger riding in the real truck, with a box to be felt by trigger volumes, his bracing
// marker and gaze points.
class PassengerTest : public ::testing::Test {
 protected:
  test::LevelFixture level;
  World& world() { return *level.tw; }
  // The comma expression starts the level before the truck is fetched. The members below hang from
  // the truck, so this order of declarations matters.
  ZVC_CarControllerV3& truck = (level.StartLevel(), level.truck());
  GameObject& passenger = world().CreateGameObject("Passenger", &truck.transform());
  Animator& animator = passenger.AddComponent<Animator>();
  TolvakIkControl& ik = passenger.AddComponent<TolvakIkControl>();

  void SetUp() override {
    passenger.transform().SetLocalPosition({0.5f, 1.5f, 2.f});
    passenger.AddComponent<BoxCollider>().SetSize({0.4f, 0.8f, 0.4f});
    ik.rightHandObj = Marker("Grip", {0.7f, 1.6f, 2.5f});
    ik.LookForward = Marker("LookForward", {0.5f, 2.f, 12.f});
    ik.LookDriver = Marker("LookDriver", {-0.5f, 2.f, 2.f});
    ik.lookObj = Marker("Gaze", {0.5f, 2.f, 12.f});
    level.tw.Step();
  }

  // The marker is a child of the truck, so it rides along and keeps its place relative to the
  // passenger.
  Transform* Marker(const char* name, Vector3 local) {
    Transform& t = world().CreateGameObject(name, &truck.transform()).transform();
    t.SetLocalPosition(local);
    return &t;
  }

  BoxCollider& Volume(const char* tag) {
    GameObject& v = world().CreateGameObject(tag);
    v.tag = tag;
    // The volume is placed round the passenger but is not tied to the truck. Its sides of 3
    // against his 0.4 to 0.8 make the two overlap from the start.
    v.transform().SetPosition(passenger.transform().position());
    auto& box = v.AddComponent<BoxCollider>();
    box.SetSize({3, 3, 3});
    box.SetTrigger(true);
    return box;
  }

  // Takes an absolute world time. The tiny slack keeps rounding from adding a frame when the time
  // falls on a frame's edge.
  void RunUntil(double time) {
    while (world().time().timeAsDouble() < time - 1e-9) level.tw.Step();
  }
};

TEST_F(PassengerTest, BracesExactlyAsHardAsTheBrakeIsPressed) {
  vehicle::ZVC_UIController& pedal = *vehicle::ZVC_PedalRegistry::Instance(world()).Find(vehicle::ZVC_PedalRole::Brake);
  pedal.sensitivity = pedal.gravity = 0.f;  // stays where it is put
  // Ending on 0 after 1 shows that the hand lets go again as well.
  for (float brake : {0.5f, 1.f, 0.f}) {
    pedal.input = brake;
    // Two steps let the value pass from pedal to truck to passenger, whichever of them updates
    // first.
    level.tw.Step(2);
    ASSERT_FLOAT_EQ(truck.brakeInput, brake);
    EXPECT_FLOAT_EQ(ik.Weight, brake);
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::RightHand), brake);
    EXPECT_FLOAT_EQ(animator.GetIKRotationWeight(AvatarIKGoal::RightHand), brake);
    EXPECT_TRUE(Near(animator.GetIKPosition(AvatarIKGoal::RightHand), ik.rightHandObj->position()));
  }
}

TEST_F(PassengerTest, ACameraTriggerTurnsHisGazeToTheDriverForThreeSecondsOncePerTwelve) {
  Volume("Untagged");
  level.tw.Step(10);
  EXPECT_FALSE(ik.Once) << "only camera triggers count";

  BoxCollider& trigger = Volume("CamTrigger");
  // Gives physics up to ten steps to report the overlap and stops at once when it does, so that
  // the start time below is right to the frame.
  for (int i = 0; i < 10 && !ik.Once; ++i) level.tw.Step();
  ASSERT_TRUE(ik.Once);
  const double start = world().time().timeAsDouble();
  // The times lie 0.1 s either side of each switch: he turns to the driver after 1 s, looks ahead
  // again after 4 s and can be triggered anew after 12 s.
  struct Check {
    double at;
    const char* target;
    bool once;
  } checks[] = {{0.9, "LookForward", true}, {1.1, "LookDriver", true},   {3.9, "LookDriver", true},
                {4.1, "LookForward", true}, {11.9, "LookForward", true}, {12.1, "LookForward", false}};
  for (const Check& c : checks) {
    RunUntil(start + c.at);
    EXPECT_EQ(ik.Target->name(), c.target) << c.at;
    EXPECT_EQ(ik.Once, c.once) << c.at;
    if (c.at == 3.9) {
      EXPECT_TRUE(Near(ik.lookObj->position(), ik.LookDriver->position(), 1e-3f)) << "the gaze point drifted over";
      EXPECT_TRUE(Near(animator.GetLookAtPosition(), ik.lookObj->position(), 0.05f));
      // Called by hand at 3.9 s. Had it begun a new round, Once would still be set at 12.1 s, as
      // that round would last until 15.9 s.
      ik.OnTriggerEnter(trigger);  // another camera trigger meanwhile starts nothing
    }
  }
}

}  // namespace
}  // namespace bw::game
