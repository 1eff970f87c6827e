#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/HitchJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsScene.h"
#include "tests/support/TestWorld.h"

namespace bw::test {
namespace {

struct MotorCase {
  const char* name;
  float targetVelocity;  // degrees per second
  bool toBase;           // hinged to a kinematic base body instead of the world
};

class PhysicsHingeJoint : public ::testing::TestWithParam<MotorCase> {};

// A wheel on a hinge with a motor spins up to the motor's target speed about the hinge axis.
TEST_P(PhysicsHingeJoint, MotorReachesItsTargetSpeed) {
  const MotorCase& c = GetParam();
  TestWorld w;
  Rigidbody* base = nullptr;
  if (c.toBase) {
    base = &Box(*w, "Base", {0, 5, 0}, {0.5f, 0.5f, 0.5f});
    base->SetKinematic(true);
  }
  GameObject& wheel = w->CreateGameObject("Wheel");
  wheel.transform().SetPosition({1, 5, 0});
  wheel.AddComponent<SphereCollider>().SetRadius(0.4f);
  auto& body = wheel.AddComponent<Rigidbody>();
  body.SetMass(20);
  auto& hinge = wheel.AddComponent<HingeJoint>();
  hinge.SetAxis({1, 0, 0});
  hinge.SetConnectedBody(base);
  hinge.SetUseMotor(true);
  hinge.SetMotor({c.targetVelocity, 200.f});

  w.Step(120);
  ASSERT_TRUE(hinge.connected());
  EXPECT_NEAR(hinge.velocity(), c.targetVelocity, std::fabs(c.targetVelocity) * 0.02f);
  EXPECT_NEAR(body.angularVelocity().x, c.targetVelocity * kDeg2Rad, std::fabs(c.targetVelocity) * kDeg2Rad * 0.02f);
  EXPECT_NEAR(body.angularVelocity().y, 0.f, 0.05f) << "turns about the axis only";
  EXPECT_NEAR(body.position().y, 5.f, 0.02f) << "held up by the hinge against gravity";
}

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsHingeJoint,
                         ::testing::Values(MotorCase{"Forward", 180.f, false}, MotorCase{"Backward", -90.f, false},
                                           MotorCase{"OnABase", 360.f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A weak motor cannot beat a heavy wheel's inertia in a moment: the force limit is a torque.
TEST(PhysicsHingeJoint, MotorForceLimitsTheSpinUp) {
  TestWorld w;
  GameObject& wheel = w->CreateGameObject("Wheel");
  wheel.AddComponent<SphereCollider>().SetRadius(0.5f);
  auto& body = wheel.AddComponent<Rigidbody>();
  body.SetMass(10);
  body.SetUseGravity(false);
  body.SetAngularDrag(0);
  auto& hinge = wheel.AddComponent<HingeJoint>();
  hinge.SetUseMotor(true);
  hinge.SetMotor({1000.f, 1.f});
  w.Step(60);
  // Solid sphere: I = 0.4 m r^2 = 1 kg m^2, so 1 N m for 1 s gives 1 rad/s.
  EXPECT_NEAR(body.angularVelocity().x, 1.f, 0.05f);
}

struct HitchCase {
  const char* name;
  bool toWorld;
};

class PhysicsHitchJoint : public ::testing::TestWithParam<HitchCase> {};

// A trailer towed around by a truck, or a crate swinging from a fixed point: the anchors stay
// together while everything moves.
TEST_P(PhysicsHitchJoint, KeepsTheAnchorsTogether) {
  TestWorld w;
  Ground(*w);
  Rigidbody* truck = nullptr;
  if (!GetParam().toWorld) {
    truck = &Box(*w, "Truck", {0, 0.75f, 0}, {2, 1.5f, 4}, 2000.f);
  }
  Rigidbody& trailer = Box(*w, "Trailer", GetParam().toWorld ? Vector3{2, 4, 0} : Vector3{0, 0.75f, -4.5f},
                           {2, 1.5f, 4}, 800.f);
  auto& hitch = trailer.gameObject().AddComponent<HitchJoint>();
  hitch.SetAnchor(GetParam().toWorld ? Vector3{-2, 2, 0} : Vector3{0, 0, 2.25f});
  hitch.SetConnectedBody(truck);

  float worst = 0.f;
  for (int frame = 0; frame < 180; ++frame) {
    if (truck) {
      truck->AddForce(truck->transform().forward() * 30000.f);
      if (frame > 60) truck->AddTorque({0, 30000.f, 0});
    }
    w.Step();
    worst = std::max(worst, hitch.separation());
  }
  ASSERT_TRUE(hitch.connected());
  EXPECT_LT(worst, 0.03f);
  if (truck) {
    EXPECT_GT(trailer.position().z, 0.f) << "the trailer was pulled along";
  } else {
    EXPECT_GT(trailer.velocity().magnitude() + std::fabs(trailer.position().x - 2.f), 0.1f) << "it swings";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsHitchJoint,
                         ::testing::Values(HitchCase{"TruckAndTrailer", false}, HitchCase{"HungFromTheWorld", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A joint whose connected body is destroyed lets go instead of pinning its body to the world,
// and a joint whose own body goes away is no trouble either.
TEST(PhysicsHitchJoint, LetsGoWhenABodyIsDestroyed) {
  TestWorld w;
  Rigidbody& anchor = Box(*w, "Anchor", {0, 5, 0});
  anchor.SetKinematic(true);
  Rigidbody& load = Box(*w, "Load", {0, 3, 0});
  auto& hitch = load.gameObject().AddComponent<HitchJoint>();
  hitch.SetAnchor({0, 2, 0});
  hitch.SetConnectedBody(&anchor);
  w.Step(30);
  ASSERT_TRUE(hitch.connected());
  EXPECT_NEAR(load.position().y, 3.f, 0.05f);

  w->Destroy(anchor.gameObject());
  w.Step(30);
  EXPECT_FALSE(hitch.connected());
  EXPECT_LT(load.position().y, 2.f) << "falls freely";

  Rigidbody& other = Box(*w, "Other", {5, 5, 0});
  hitch.SetConnectedBody(&other);
  w.Step();
  EXPECT_TRUE(hitch.connected());
  w->Destroy(load);  // the joint's own body
  w.Step(5);
  EXPECT_FALSE(hitch.connected());
}

}  // namespace
}  // namespace bw::test
