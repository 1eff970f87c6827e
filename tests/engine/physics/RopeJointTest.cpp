#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RopeJoint.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/TestWorld.h"

namespace bw::test {
namespace {

RopeJoint& Tie(Rigidbody& body, Vector3 anchor, Rigidbody* to, Vector3 connectedAnchor, float maxLength = -1.f) {
  auto& rope = body.gameObject().AddComponent<RopeJoint>();
  rope.SetAnchor(anchor);
  rope.SetConnectedBody(to);
  rope.SetConnectedAnchor(connectedAnchor);
  if (maxLength >= 0.f) rope.SetMaxLength(maxLength);
  return rope;
}

// A crate dropped on a slack rope falls to the end of it and hangs there with its weight on the
// rope; winding in lifts it even after it has gone to sleep.
TEST(PhysicsRopeJoint, AHangingCrateStopsAtTheLengthAndCarriesItsWeight) {
  TestWorld w;
  Rigidbody& crate = Box(*w, "Crate", {0, 8, 0}, Vector3::one(), 100.f);
  RopeJoint& rope = Tie(crate, {0, 0.5f, 0}, nullptr, {0, 10, 0}, 3.f);

  float longest = 0.f;
  for (int frame = 0; frame < 240; ++frame) {
    w.Step();
    longest = std::max(longest, rope.length());
  }
  ASSERT_TRUE(rope.connected());
  EXPECT_LT(longest, 3.03f) << "the fall is caught without overshooting";
  EXPECT_NEAR(rope.length(), 3.f, 0.01f);
  EXPECT_NEAR(crate.position().y, 6.5f, 0.02f);
  EXPECT_NEAR(rope.tension(), 100.f * 9.81f, 100.f * 9.81f * 0.03f);

  rope.SetMaxLength(2.f);
  w.Step(180);
  EXPECT_NEAR(crate.position().y, 7.5f, 0.03f);
  EXPECT_NEAR(rope.tension(), 100.f * 9.81f, 100.f * 9.81f * 0.05f);
}

struct PullCase {
  const char* name;
  bool toALog;  // dragging a log along the ground instead of straining against a stump
};

class PhysicsRopePull : public ::testing::TestWithParam<PullCase> {};

// A 20 t truck pulling with all it has stretches the rope by no more than a few centimetres.
TEST_P(PhysicsRopePull, AHeavyTruckBarelyStretchesIt) {
  TestWorld w;
  Ground(*w, 0.f, {200, 1, 200});
  Rigidbody& truck = Box(*w, "Truck", {0, 1.5f, 0}, {2.5f, 3, 8}, 20000.f);
  Rigidbody* log = GetParam().toALog ? &Box(*w, "Log", {0, 0.3f, -13.5f}, {0.6f, 0.6f, 6}, 600.f) : nullptr;
  RopeJoint& rope = Tie(truck, {0, 0, -4}, log, log ? Vector3{0, 0, 3} : Vector3{0, 0.3f, -10}, 7.f);

  const float pull = 200000.f;
  float longest = 0.f;
  for (int frame = 0; frame < 240; ++frame) {
    truck.AddForce({0, 0, pull});
    w.Step();
    longest = std::max(longest, rope.length());
  }
  ASSERT_TRUE(rope.connected());
  EXPECT_LT(longest, 7.03f);
  EXPECT_GT(rope.tension(), 0.f);
  if (log) {
    EXPECT_GT(log->position().z, -5.f) << "the log was dragged along";
  } else {
    EXPECT_NEAR(truck.position().z, 0.9f, 0.05f) << "held by the stump";
    // Friction takes some of the pull off the rope.
    EXPECT_GT(rope.tension(), pull * 0.5f);
    EXPECT_LT(rope.tension(), pull * 1.05f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsRopePull,
                         ::testing::Values(PullCase{"AgainstAStump", false}, PullCase{"DraggingALog", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WindCase {
  const char* name;
  bool perSubstep;  // wound by the substep hook rather than once a frame from game code
};

class PhysicsRopeWinch : public ::testing::TestWithParam<WindCase> {};

// Winding in draws two floating bodies together at the winch's speed, each moving by the share
// of the way its mass allows: the rope pulls both ends equally and nothing else.
TEST_P(PhysicsRopeWinch, ShorteningPullsTheBodiesTogether) {
  TestWorld w;
  Physics::SetGravity(*w, Vector3::zero());
  Rigidbody& truck = Box(*w, "Truck", {0, 5, 0}, Vector3::one(), 1000.f);
  Rigidbody& tree = Box(*w, "Tree", {0, 5, 10}, Vector3::one(), 250.f);
  RopeJoint& rope = Tie(truck, {0, 0, 0.5f}, &tree, {0, 0, -0.5f});
  w.Step();
  ASSERT_NEAR(rope.maxLength(), 9.f, 1e-4f) << "an unset length is the distance at connection";

  const float speed = 1.f;  // metres per second
  if (GetParam().perSubstep)
    rope.SetSubstepHook([speed](RopeJoint& r, float dt) { r.SetMaxLength(r.maxLength() - speed * dt); });
  for (int frame = 0; frame < 180; ++frame) {
    if (!GetParam().perSubstep) rope.SetMaxLength(rope.maxLength() - speed * static_cast<float>(TestWorld::kFrame));
    w.Step();
  }
  EXPECT_NEAR(rope.maxLength(), 6.f, 0.03f);
  EXPECT_LT(rope.length(), rope.maxLength() + 0.03f);
  const float truckMoved = truck.position().z, treeMoved = 10.f - tree.position().z;
  EXPECT_NEAR(truckMoved * 1000.f, treeMoved * 250.f, 5.f) << "equal and opposite pulls";
  EXPECT_NEAR(truck.position().x, 0.f, 1e-3f);
  if (GetParam().perSubstep) {
    EXPECT_NEAR(truckMoved + treeMoved, 3.f, 0.03f) << "taut all the way in";
  } else {
    // Wound in a frame at a time, the bodies pick up the quicker steps' speed and coast ahead.
    EXPECT_GT(truckMoved + treeMoved, 2.97f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsRopeWinch,
                         ::testing::Values(WindCase{"FromGameCode", false}, WindCase{"EverySubstep", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Inside its length the rope neither pulls nor pushes; at the end it stops the body.
TEST(PhysicsRopeJoint, SlackExertsNothingUntilTheEnd) {
  TestWorld w;
  Physics::SetGravity(*w, Vector3::zero());
  Rigidbody& buoy = Box(*w, "Buoy", {0, 0, 1}, Vector3::one(), 50.f);
  RopeJoint& rope = Tie(buoy, Vector3::zero(), nullptr, Vector3::zero(), 5.f);
  buoy.SetVelocity({0, 0, 1});
  w.Step(120);  // 2 s: three metres out, still slack
  EXPECT_NEAR(buoy.velocity().z, 1.f, 1e-4f);
  EXPECT_NEAR(buoy.position().z, 3.f, 0.03f);
  EXPECT_EQ(rope.tension(), 0.f);

  buoy.SetVelocity({0, 0, -1});  // towards the anchor: a rope does not push back either
  w.Step(30);
  EXPECT_NEAR(buoy.velocity().z, -1.f, 1e-4f);

  buoy.SetVelocity({0, 0, 2});
  w.Step(180);
  EXPECT_LT(rope.length(), 5.02f);
  EXPECT_LT(buoy.velocity().z, 0.05f) << "stopped at the end";
}

// A rope whose connected body is destroyed lets go; its own body falls free and the rope can be
// tied again.
TEST(PhysicsRopeJoint, LetsGoWhenTheConnectedBodyIsDestroyed) {
  TestWorld w;
  Rigidbody& hook = Box(*w, "Hook", {0, 10, 0});
  hook.SetKinematic(true);
  Rigidbody& load = Box(*w, "Load", {0, 7, 0}, Vector3::one(), 20.f);
  RopeJoint& rope = Tie(load, {0, 0.5f, 0}, &hook, {0, -0.5f, 0}, 2.f);
  w.Step(60);
  ASSERT_TRUE(rope.connected());
  EXPECT_NEAR(load.position().y, 7.f, 0.02f);

  w->Destroy(hook.gameObject());
  w.Step(30);
  EXPECT_FALSE(rope.connected());
  EXPECT_EQ(rope.tension(), 0.f);
  EXPECT_LT(load.position().y, 6.f) << "falls freely";

  Rigidbody& crane = Box(*w, "Crane", {0, 10, 0});
  crane.SetKinematic(true);
  rope.SetConnectedBody(&crane);
  w.Step();
  EXPECT_TRUE(rope.connected());
}

}  // namespace
}  // namespace bw::test
