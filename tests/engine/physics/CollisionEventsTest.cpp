#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/TestWorld.h"

namespace bw::test {
namespace {

// Where the box's collider sits: on the body's own object, or on a child of it. Either way both
// the collider's object and the body's object hear the collision.
struct DropCase {
  const char* name;
  bool colliderOnChild;
};

class PhysicsCollisionEnter : public ::testing::TestWithParam<DropCase> {};

TEST_P(PhysicsCollisionEnter, BoxLandingOnGroundIsReportedOnceToBothSides) {
  TestWorld w;
  BoxCollider& ground = Ground(*w);
  auto& groundLog = ground.gameObject().AddComponent<EventLog>();

  GameObject& crate = w->CreateGameObject("Crate");
  crate.transform().SetPosition({0, 0.6f, 0});
  auto& crateLog = crate.AddComponent<EventLog>();
  EventLog* shapeLog = &crateLog;
  if (GetParam().colliderOnChild) {
    GameObject& shape = w->CreateGameObject("CrateShape", &crate.transform());
    shape.AddComponent<BoxCollider>();
    shapeLog = &shape.AddComponent<EventLog>();
  } else {
    crate.AddComponent<BoxCollider>();
  }
  auto& body = crate.AddComponent<Rigidbody>();
  body.SetVelocity({0, -5, 0});

  w.Step(60);

  ASSERT_EQ(groundLog.collisions.size(), 1u);
  ASSERT_EQ(crateLog.collisions.size(), 1u);
  ASSERT_EQ(shapeLog->collisions.size(), 1u);

  const Collision& onCrate = crateLog.collisions[0];
  EXPECT_EQ(onCrate.collider.get(), &ground);
  EXPECT_EQ(onCrate.rigidbody.get(), nullptr);
  EXPECT_NEAR(onCrate.relativeVelocity.magnitude(), 5.f, 0.3f);
  ASSERT_GT(onCrate.contactCount(), 0);
  for (const ContactPoint& p : onCrate.contacts) {
    EXPECT_NEAR(p.point.y, 0.f, 0.05f) << "contact on the ground's top face";
    EXPECT_GT(p.normal.y, 0.9f) << "normal points from the ground to the crate";
    EXPECT_EQ(p.otherCollider.get(), &ground);
  }

  const Collision& onGround = groundLog.collisions[0];
  EXPECT_EQ(onGround.rigidbody.get(), &body);
  EXPECT_EQ(onGround.gameObject.get(), &onGround.collider->gameObject());
  EXPECT_NEAR(onGround.relativeVelocity.y, 5.f, 0.3f) << "the ground sees the crate coming down";
  ASSERT_GT(onGround.contactCount(), 0);
  EXPECT_LT(onGround.GetContact(0).normal.y, -0.9f);
  EXPECT_EQ(onGround.GetContact(0).thisCollider.get(), &ground);
}

INSTANTIATE_TEST_SUITE_P(ColliderPlacement, PhysicsCollisionEnter,
                         ::testing::Values(DropCase{"OnBody", false}, DropCase{"OnChild", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A box resting on the ground keeps one contact: no new enter while it lies there, even as it
// falls asleep and wakes up again.
TEST(PhysicsCollisionEnter, RestingContactDoesNotRepeat) {
  TestWorld w;
  auto& groundLog = Ground(*w).gameObject().AddComponent<EventLog>();
  Rigidbody& crate = Box(*w, "Crate", {0, 0.52f, 0});
  w.Step(300);
  crate.WakeUp();
  crate.AddForce({0, 0, 1}, ForceMode::Impulse);
  w.Step(60);
  EXPECT_EQ(groundLog.collisions.size(), 1u);
}

// Enough resting pairs that the pair index must grow several times, then a second wave set down
// while the first keeps resting: every crate is told once, and only once, however many steps
// reuse the tracker's storage.
TEST(PhysicsCollisionEnter, ManyRestingPairsAreEachReportedOnce) {
  TestWorld w;
  Ground(*w, 0.f, {200, 1, 200});
  std::vector<EventLog*> logs;
  auto setDown = [&](float offset) {
    for (int i = 0; i < 90; ++i) {
      Rigidbody& crate = Box(*w, "Crate", {static_cast<float>(i % 10) * 3.f - 15.f, 0.52f,
                                           static_cast<float>(i / 10) * 3.f - 15.f + offset});
      logs.push_back(&crate.gameObject().AddComponent<EventLog>());
    }
  };
  setDown(0.f);
  w.Step(120);
  setDown(1.5f);
  w.Step(240);
  for (size_t i = 0; i < logs.size(); ++i) EXPECT_EQ(logs[i]->collisions.size(), 1u) << "crate " << i;
}

// Destroying either side, or only the collider, while they touch must neither crash nor send
// anything to the side that is gone; the survivors keep working.
struct DestroyCase {
  const char* name;
  bool trigger;
  enum { Body, Ground, BodyCollider, DisableGround } what;
};

class PhysicsDestroyMidContact : public ::testing::TestWithParam<DestroyCase> {};

TEST_P(PhysicsDestroyMidContact, IsSafe) {
  const DestroyCase& c = GetParam();
  TestWorld w;
  BoxCollider& ground = Ground(*w);
  ground.SetTrigger(c.trigger);
  Ref<EventLog> groundLog = &ground.gameObject().AddComponent<EventLog>();
  Rigidbody& crate = Box(*w, "Crate", {0, c.trigger ? 0.f : 0.5f, 0});
  crate.SetUseGravity(false);
  Ref<EventLog> crateLog = &crate.gameObject().AddComponent<EventLog>();
  w.Step(10);
  ASSERT_EQ(c.trigger ? groundLog->triggerEnters.size() : groundLog->collisions.size(), 1u);

  switch (c.what) {
    case DestroyCase::Body: w->Destroy(crate.gameObject()); break;
    case DestroyCase::Ground: w->Destroy(ground.gameObject()); break;
    case DestroyCase::BodyCollider: w->Destroy(*crate.GetComponent<BoxCollider>()); break;
    case DestroyCase::DisableGround: ground.SetEnabled(false); break;
  }
  w.Step(30);
  // Exits go only to pairs whose colliders both still simulate.
  EXPECT_TRUE(!groundLog || groundLog->triggerExits.empty());
  EXPECT_TRUE(!crateLog || crateLog->triggerExits.empty());

  // A fresh body still gets its events in the same world.
  BoxCollider& floor = Ground(*w, -5.f);
  auto& floorLog = floor.gameObject().AddComponent<EventLog>();
  Rigidbody& second = Box(*w, "Second", {10, -4.4f, 0});
  second.SetVelocity({0, -3, 0});
  w.Step(30);
  EXPECT_EQ(floorLog.collisions.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsDestroyMidContact,
    ::testing::Values(DestroyCase{"CollisionBody", false, DestroyCase::Body},
                      DestroyCase{"CollisionGround", false, DestroyCase::Ground},
                      DestroyCase{"CollisionBodyCollider", false, DestroyCase::BodyCollider},
                      DestroyCase{"TriggerBody", true, DestroyCase::Body},
                      DestroyCase{"TriggerVolume", true, DestroyCase::Ground},
                      DestroyCase{"TriggerVolumeDisabled", true, DestroyCase::DisableGround}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw::test
