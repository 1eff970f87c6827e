#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSubstepListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/TestWorld.h"

namespace bw::test {
namespace {

// 60 frames of 1/60 s are 50 fixed steps of 0.02 s.
constexpr int kOneSecond = 60;
constexpr int kStepsPerSecond = 50;

// ---- drag ----------------------------------------------------------------------------------

struct DragCase {
  float drag;
  int substeps;
};

class RigidbodyDrag : public ::testing::TestWithParam<DragCase> {};

// Each fixed step multiplies the speed by max(0, 1 - drag * dt), however many substeps run.
TEST_P(RigidbodyDrag, FollowsTheEnginesRule) {
  auto [drag, substeps] = GetParam();
  TestWorld w;
  PhysicsWorld::Of(*w).SetSubsteps(substeps);
  Rigidbody& body = Box(*w, "Puck", {0, 10, 0});
  body.SetUseGravity(false);
  body.SetDrag(drag);
  body.SetAngularDrag(drag);
  body.SetVelocity({10, 0, 0});
  body.SetAngularVelocity({0, 2, 0});
  w.Step(kOneSecond);
  float factor = std::pow(std::max(0.f, 1.f - drag * 0.02f), static_cast<float>(kStepsPerSecond));
  EXPECT_NEAR(body.velocity().magnitude(), 10.f * factor, 10.f * factor * 0.02f + 1e-4f);
  EXPECT_NEAR(body.angularVelocity().magnitude(), 2.f * factor, 2.f * factor * 0.02f + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(DragAndSubsteps, RigidbodyDrag,
                         ::testing::Values(DragCase{0.f, 4}, DragCase{1.f, 4}, DragCase{1.f, 1}, DragCase{1.f, 8},
                                           DragCase{5.f, 4}, DragCase{60.f, 4}));

// ---- forces --------------------------------------------------------------------------------

// Pushes every FixedUpdate for `steps` steps (or once, for the instant modes).
class Pusher : public ComponentOf<Pusher> {
 public:
  Vector3 force;
  ForceMode mode = ForceMode::Force;
  int steps = 0;
  void FixedUpdate() override {
    if (steps-- > 0) GetComponent<Rigidbody>()->AddForce(force, mode);
  }
};

// Tyre-style forces from a substep listener: each call pushes for that substep only.
class SubstepPusher : public ComponentOf<SubstepPusher>, public PhysicsSubstepListener {
 public:
  Vector3 force;
  int calls = 0;
  float time = 0.f;
  void OnEnable() override { PhysicsWorld::Of(world()).AddSubstepListener(*this); }
  void OnDisable() override { PhysicsWorld::Of(world()).RemoveSubstepListener(*this); }
  void OnPhysicsSubstep(float dt) override {
    ++calls;
    time += dt;
    GetComponent<Rigidbody>()->AddForce(force);
  }
};

struct ForceCase {
  const char* name;
  ForceMode mode;
  int steps;
  int substeps;
  float expectedSpeed;  // mass 2, force 10
};

class RigidbodyForces : public ::testing::TestWithParam<ForceCase> {};

TEST_P(RigidbodyForces, GiveTheSpeedTheirModeSays) {
  const ForceCase& c = GetParam();
  TestWorld w;
  PhysicsWorld::Of(*w).SetSubsteps(c.substeps);
  Rigidbody& body = Box(*w, "Sled", {0, 5, 0}, Vector3::one(), 2.f);
  body.SetUseGravity(false);
  body.SetAngularDrag(0.f);
  auto& pusher = body.gameObject().AddComponent<Pusher>();
  pusher.force = {10, 0, 0};
  pusher.mode = c.mode;
  pusher.steps = c.steps;
  w.Step(kOneSecond + 5);
  EXPECT_NEAR(body.velocity().x, c.expectedSpeed, c.expectedSpeed * 0.01f);
  EXPECT_NEAR(body.velocity().y, 0.f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, RigidbodyForces,
    ::testing::Values(ForceCase{"Force", ForceMode::Force, kStepsPerSecond, 4, 5.f},
                      ForceCase{"ForceOneSubstep", ForceMode::Force, kStepsPerSecond, 1, 5.f},
                      ForceCase{"ForceEightSubsteps", ForceMode::Force, kStepsPerSecond, 8, 5.f},
                      ForceCase{"Acceleration", ForceMode::Acceleration, kStepsPerSecond, 4, 10.f},
                      ForceCase{"Impulse", ForceMode::Impulse, 1, 4, 5.f},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, 1, 4, 10.f}),
    [](const auto& info) { return std::string(info.param.name); });

class RigidbodySubstepListener : public ::testing::TestWithParam<int> {};

TEST_P(RigidbodySubstepListener, RunsEverySubstepAndItsForcesLastOneSubstep) {
  int substeps = GetParam();
  TestWorld w;
  PhysicsWorld::Of(*w).SetSubsteps(substeps);
  Rigidbody& body = Box(*w, "Sled", {0, 5, 0}, Vector3::one(), 2.f);
  body.SetUseGravity(false);
  auto& listener = body.gameObject().AddComponent<SubstepPusher>();
  listener.force = {10, 0, 0};
  w.Step(kOneSecond);
  EXPECT_EQ(listener.calls, kStepsPerSecond * substeps);
  EXPECT_NEAR(listener.time, 1.f, 1e-4f);
  EXPECT_NEAR(body.velocity().x, 5.f, 0.05f);

  // Disabled, then destroyed: not called any more, and nothing breaks.
  listener.SetEnabled(false);
  w.Step(10);
  int callsWhileDisabled = listener.calls;
  EXPECT_EQ(callsWhileDisabled, kStepsPerSecond * substeps);
  listener.SetEnabled(true);
  w->Destroy(listener);
  w.Step(10);
}

INSTANTIATE_TEST_SUITE_P(Substeps, RigidbodySubstepListener, ::testing::Values(1, 4, 8));

// A push off the centre of mass also turns the body, by r x F, and the point velocity has the
// spin in it.
TEST(RigidbodyForces, OffCentrePushTurnsTheBody) {
  TestWorld w;
  Rigidbody& body = Box(*w, "Crate", {0, 5, 0});
  body.SetUseGravity(false);
  w.Step();
  body.AddForceAtPosition({1, 0, 0}, body.worldCenterOfMass() + Vector3{0, 0.5f, 0}, ForceMode::Impulse);
  EXPECT_NEAR(body.velocity().x, 1.f, 1e-4f);
  Vector3 w0 = body.angularVelocity();
  EXPECT_LT(w0.z, -0.5f) << "(0, 0.5, 0) x (1, 0, 0) points along -z";
  EXPECT_NEAR(w0.x, 0.f, 1e-5f);
  Vector3 top = body.worldCenterOfMass() + Vector3{0, 0.5f, 0};
  Vector3 expected = body.velocity() + Vector3::Cross(w0, {0, 0.5f, 0});
  EXPECT_NEAR(body.GetPointVelocity(top).x, expected.x, 1e-4f);
  EXPECT_GT(body.GetPointVelocity(top).x, body.velocity().x);
}

// ---- centre of mass ------------------------------------------------------------------------

// A tall box on a rough slope tips over once its centre of mass is outside its footprint as
// seen along gravity; moving the centre of mass moves that angle.
struct TipCase {
  const char* name;
  float slopeDegrees;
  float centerOfMassY;  // local, in a 0.5 x 2 x 0.5 box centred on its object
  bool tips;
};

class RigidbodyCenterOfMass : public ::testing::TestWithParam<TipCase> {};

TEST_P(RigidbodyCenterOfMass, DecidesWhetherATallBoxTipsOnASlope) {
  const TipCase& c = GetParam();
  TestWorld w;
  auto grip = PhysicsWorld::Of(*w).materials().Get("Rubber");
  grip->dynamicFriction = grip->staticFriction = 1.5f;

  GameObject& slope = w->CreateGameObject("Slope");
  Quaternion tilt = Quaternion::AngleAxis(c.slopeDegrees, Vector3::forward());
  slope.transform().SetRotation(tilt);
  auto& slab = slope.AddComponent<BoxCollider>();
  slab.SetSize({20, 1, 20});
  slab.SetSharedMaterial(grip);

  GameObject& post = w->CreateGameObject("Post");
  post.transform().SetRotation(tilt);
  post.transform().SetPosition(tilt * Vector3{0, 0.5f + 1.0f, 0});
  auto& shape = post.AddComponent<BoxCollider>();
  shape.SetSize({0.5f, 2, 0.5f});
  shape.SetSharedMaterial(grip);
  auto& body = post.AddComponent<Rigidbody>();
  body.SetCenterOfMass({0, c.centerOfMassY, 0});

  w.Step(3 * kOneSecond);
  float lean = Quaternion::Angle(post.transform().rotation(), tilt);
  if (c.tips)
    EXPECT_GT(lean, 45.f);
  else
    EXPECT_LT(lean, 3.f);
}

// The tipping angle is atan(0.25 / height of the centre of mass above the base).
INSTANTIATE_TEST_SUITE_P(Cases, RigidbodyCenterOfMass,
                         ::testing::Values(TipCase{"MiddleSteepSlope", 25.f, 0.f, true},     // 14 deg
                                           TipCase{"LowSteepSlope", 25.f, -0.8f, false},     // 51 deg
                                           TipCase{"MiddleGentleSlope", 11.f, 0.f, false},   // 14 deg
                                           TipCase{"HighGentleSlope", 11.f, 0.7f, true}),    // 8.4 deg
                         [](const auto& info) { return std::string(info.param.name); });

// The centre of mass follows the colliders until it is set, and moving it at run time keeps the
// object where it is.
TEST(RigidbodyCenterOfMass, FollowsCollidersAndMovesWithoutShiftingTheObject) {
  TestWorld w;
  GameObject& cart = w->CreateGameObject("Cart");
  cart.transform().SetPosition({0, 5, 0});
  auto& body = cart.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  GameObject& front = w->CreateGameObject("Front", &cart.transform());
  front.transform().SetLocalPosition({0, 0, 2});
  front.AddComponent<BoxCollider>();
  GameObject& back = w->CreateGameObject("Back", &cart.transform());
  back.transform().SetLocalPosition({0, 0, -1});
  back.AddComponent<BoxCollider>().SetSize({1, 1, 2});
  // Volumes 1 at z = 2 and 2 at z = -1: the centroid is at z = 0.
  EXPECT_NEAR(body.centerOfMass().z, 0.f, 1e-5f);
  back.SetActive(false);
  EXPECT_NEAR(body.centerOfMass().z, 2.f, 1e-5f);

  body.SetCenterOfMass({0, -1, 0});
  EXPECT_NEAR(body.worldCenterOfMass().y, 4.f, 1e-5f);
  w.Step(5);
  EXPECT_NEAR(cart.transform().position().y, 5.f, 1e-4f);
  EXPECT_NEAR(body.position().y, 5.f, 1e-4f);
}

// ---- substeps ------------------------------------------------------------------------------

float SlideSpeed(int substeps) {
  TestWorld w;
  PhysicsWorld::Of(*w).SetSubsteps(substeps);
  auto ice = PhysicsWorld::Of(*w).materials().Get("Ice");
  ice->dynamicFriction = ice->staticFriction = 0.2f;
  Quaternion tilt = Quaternion::AngleAxis(30.f, Vector3::forward());
  GameObject& slope = w->CreateGameObject("Slope");
  slope.transform().SetRotation(tilt);
  auto& slab = slope.AddComponent<BoxCollider>();
  slab.SetSize({60, 1, 10});
  slab.SetSharedMaterial(ice);
  Rigidbody& block = Box(*w, "Block", tilt * Vector3{10, 1.0f, 0});
  block.transform().SetRotation(tilt);
  block.GetComponent<BoxCollider>()->SetSharedMaterial(ice);
  w.Step(90);
  return block.velocity().magnitude();
}

TEST(RigidbodySubsteps, FourAndEightAgreeOnASlidingBox) {
  float four = SlideSpeed(4), eight = SlideSpeed(8);
  EXPECT_NEAR(four, eight, eight * 0.03f);
  // g (sin 30 - 0.2 cos 30) for 1.5 s, the box released at rest after its first step.
  float expected = 9.81f * (0.5f - 0.2f * std::cos(30.f * kDeg2Rad)) * 1.5f;
  EXPECT_NEAR(four, expected, expected * 0.1f);
}

// ---- kinematic bodies ------------------------------------------------------------------------

// Drives a kinematic body at 2 m/s along x from its FixedUpdate, the way game code moves one.
class Conveyor : public ComponentOf<Conveyor> {
 public:
  bool byMovePosition = false;
  void FixedUpdate() override {
    auto* body = GetComponent<Rigidbody>();
    Vector3 next = body->position() + Vector3{2, 0, 0} * world().time().fixedDeltaTime();
    if (byMovePosition)
      body->MovePosition(next);
    else
      transform().SetPosition(next);
  }
};

class RigidbodyKinematic : public ::testing::TestWithParam<bool> {};

// Driven through its Transform or MovePosition, a kinematic body is where it was sent, moves
// at the speed it was sent at, and pushes what stands in its way.
TEST_P(RigidbodyKinematic, FollowsWhereItIsSentAndPushes) {
  TestWorld w;
  Ground(*w);
  Rigidbody& plough = Box(*w, "Plough", {-3, 0.5f, 0}, {1, 1, 2});
  plough.SetKinematic(true);
  Rigidbody& crate = Box(*w, "Crate", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, 0.2f);
  plough.gameObject().AddComponent<Conveyor>().byMovePosition = GetParam();

  w.Step(120);  // 100 fixed steps: 4 m
  EXPECT_NEAR(plough.velocity().x, 2.f, 0.02f);
  EXPECT_NEAR(plough.position().x, 1.f, 0.01f);
  EXPECT_FLOAT_EQ(plough.transform().position().x, plough.position().x);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(*w, {1, 5, 0}, {0, -1, 0}, 10, hit));
  EXPECT_EQ(hit.rigidbody.get(), &plough);
  EXPECT_GT(crate.position().x, 1.4f) << "pushed ahead of the plough";
}

INSTANTIATE_TEST_SUITE_P(Drivers, RigidbodyKinematic, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "MovePosition" : "Transform"); });

// ---- bodies added and removed at run time --------------------------------------------------------

// A prop with only colliders is static; a body added later takes its colliders (children
// included) and it falls; without the body again it stays where it is.
TEST(RigidbodyRuntime, AddedBodyMakesAStaticPropFall) {
  TestWorld w;
  Ground(*w);
  GameObject& prop = w->CreateGameObject("Prop");
  prop.transform().SetPosition({0, 3, 0});
  prop.AddComponent<BoxCollider>();
  GameObject& handle = w->CreateGameObject("Handle", &prop.transform());
  handle.transform().SetLocalPosition({2, 0, 0});
  auto& handleShape = handle.AddComponent<BoxCollider>();
  w.Step(20);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(*w, {2, 10, 0}, {0, -1, 0}, 20, hit));
  EXPECT_EQ(hit.collider.get(), &handleShape);
  EXPECT_EQ(hit.rigidbody.get(), nullptr);
  EXPECT_FLOAT_EQ(prop.transform().position().y, 3.f);

  auto& body = prop.AddComponent<Rigidbody>();
  w.Step(60);
  EXPECT_LT(prop.transform().position().y, 1.f);
  ASSERT_TRUE(Physics::Raycast(*w, {2, 10, 0}, {0, -1, 0}, 20, hit));
  EXPECT_EQ(hit.collider.get(), &handleShape);
  EXPECT_EQ(hit.rigidbody.get(), &body);
  EXPECT_EQ(handleShape.attachedRigidbody(), &body);

  w->Destroy(body);
  w.Step();
  float restingY = prop.transform().position().y;
  EXPECT_EQ(handleShape.attachedRigidbody(), nullptr);
  ASSERT_TRUE(Physics::Raycast(*w, {2, 10, 0}, {0, -1, 0}, 20, hit));
  EXPECT_EQ(hit.collider.get(), &handleShape);
  w.Step(30);
  EXPECT_FLOAT_EQ(prop.transform().position().y, restingY);
}

// A static log parented under a body (picked up onto a truck) joins it, and is
// static again once let go.
TEST(RigidbodyRuntime, ReparentedColliderFollowsItsNewBody) {
  TestWorld w;
  Rigidbody& truck = Box(*w, "Truck", {0, 5, 0}, {2, 1, 4});
  truck.SetUseGravity(false);
  GameObject& log = w->CreateGameObject("Log");
  log.transform().SetPosition({10, 5, 0});
  auto& shape = log.AddComponent<BoxCollider>();
  w.Step(5);
  ASSERT_EQ(shape.attachedRigidbody(), nullptr);

  log.transform().SetParent(&truck.transform());
  w.Step(2);
  EXPECT_EQ(shape.attachedRigidbody(), &truck);
  truck.SetVelocity({0, 0, 3});
  w.Step(30);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(*w, log.transform().position() + Vector3{0, 5, 0}, {0, -1, 0}, 10, hit));
  EXPECT_EQ(hit.collider.get(), &shape);
  EXPECT_EQ(hit.rigidbody.get(), &truck);
  EXPECT_NEAR(log.transform().position().z, truck.position().z, 1e-4f);

  log.transform().SetParent(nullptr);
  w.Step(2);
  EXPECT_EQ(shape.attachedRigidbody(), nullptr);
}

// Game code that moves a dynamic body's Transform teleports the body, which keeps its speed.
TEST(RigidbodyRuntime, MovingTheTransformTeleportsTheBody) {
  TestWorld w;
  Rigidbody& body = Box(*w, "Crate", {0, 0, 0});
  body.SetUseGravity(false);
  body.SetVelocity({1, 0, 0});
  w.Step(6);
  body.transform().SetPosition({50, 0, 0});
  w.Step(6);
  EXPECT_NEAR(body.position().x, 50.f + 0.1f, 0.01f);
  EXPECT_NEAR(body.velocity().x, 1.f, 1e-4f);
}

}  // namespace
}  // namespace bw::test
