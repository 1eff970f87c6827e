#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/TestWorld.h"

namespace bw::test {
namespace {

// Something passes through a trigger volume once: each side hears exactly one enter and one
// exit, whatever the objects are tagged (the game does its own filtering).
struct PassCase {
  const char* name;
  const char* tag;
  enum { DynamicBody, KinematicBody, TriggerRidingABody } mover;
};

class PhysicsTriggerPass : public ::testing::TestWithParam<PassCase> {};

TEST_P(PhysicsTriggerPass, OneEnterAndOneExitEachSide) {
  const PassCase& c = GetParam();
  TestWorld w;
  GameObject& zone = w->CreateGameObject("Zone");
  zone.tag = c.tag;
  zone.transform().SetPosition({0, 0, 0});
  auto& volume = zone.AddComponent<BoxCollider>();
  volume.SetSize({2, 2, 2});
  // A trigger riding a body passes a solid post instead: the trigger is the moving side.
  volume.SetTrigger(c.mover != PassCase::TriggerRidingABody);
  auto& zoneLog = zone.AddComponent<EventLog>();

  Rigidbody& mover = Box(*w, "Mover", {-4, 0, 0}, {0.5f, 0.5f, 0.5f});
  mover.gameObject().tag = c.tag;
  mover.SetUseGravity(false);
  EventLog* moverLog = &mover.gameObject().AddComponent<EventLog>();
  if (c.mover == PassCase::TriggerRidingABody) {
    GameObject& sensor = w->CreateGameObject("Sensor", &mover.transform());
    sensor.transform().SetLocalPosition({0, 2, 0});
    auto& s = sensor.AddComponent<SphereCollider>();
    s.SetTrigger(true);
    s.SetRadius(0.5f);
    volume.SetCenter({0, 2, 0});
    moverLog = &sensor.AddComponent<EventLog>();
  }
  if (c.mover == PassCase::KinematicBody) mover.SetKinematic(true);

  // 8 m at 4 m/s, driven the way each kind of body is driven.
  for (int frame = 0; frame < 120; ++frame) {
    if (c.mover == PassCase::KinematicBody)
      mover.transform().SetPosition({-4.f + 8.f * (frame + 1) / 120.f, 0, 0});
    else
      mover.SetVelocity({4, 0, 0});
    w.Step();
  }

  ASSERT_GT(mover.position().x, 3.f);
  EXPECT_EQ(zoneLog.triggerEnters.size(), 1u);
  EXPECT_EQ(zoneLog.triggerExits.size(), 1u);
  EXPECT_EQ(moverLog->triggerEnters.size(), 1u);
  EXPECT_EQ(moverLog->triggerExits.size(), 1u);
  EXPECT_TRUE(zoneLog.collisions.empty()) << "a trigger never collides";
  // The body's own object hears its riding trigger too.
  auto& bodyLog = *mover.gameObject().GetComponent<EventLog>();
  EXPECT_EQ(bodyLog.triggerEnters.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Movers, PhysicsTriggerPass,
    ::testing::Values(PassCase{"DynamicUntagged", "Untagged", PassCase::DynamicBody},
                      PassCase{"DynamicTagged", "Finish", PassCase::DynamicBody},
                      PassCase{"Kinematic", "Untagged", PassCase::KinematicBody},
                      PassCase{"TriggerOnChildOfBody", "Untagged", PassCase::TriggerRidingABody}),
    [](const auto& info) { return std::string(info.param.name); });

// A body that stops inside a trigger stays inside: sleeping must not read as leaving.
TEST(PhysicsTriggerPass, BodyAtRestInsideGetsNoExit) {
  TestWorld w;
  Ground(*w);
  GameObject& zone = w->CreateGameObject("Zone");
  zone.transform().SetPosition({0, 1, 0});
  auto& volume = zone.AddComponent<BoxCollider>();
  volume.SetSize({4, 2, 4});
  volume.SetTrigger(true);
  auto& log = zone.AddComponent<EventLog>();
  Rigidbody& crate = Box(*w, "Crate", {0, 0.6f, 0});
  w.Step(400);
  EXPECT_TRUE(crate.IsSleeping());
  EXPECT_EQ(log.triggerEnters.size(), 1u);
  EXPECT_TRUE(log.triggerExits.empty());
}

}  // namespace
}  // namespace bw::test
