#include "engine/physics/WheelCollider.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"
#include "tests/support/TruckFixture.h"

namespace bw {
namespace {

// A wheel on a body floating with nothing under it: it spins on its own inertia alone.
class AirborneWheelTest : public testing::Test {
 protected:
  AirborneWheelTest() {
    GameObject& hub = w->CreateGameObject("Hub");
    hub.transform().SetPosition({0.f, 50.f, 0.f});
    auto& body = hub.AddComponent<Rigidbody>();
    body.SetMass(500.f);
    body.SetUseGravity(false);
    hub.AddComponent<BoxCollider>();
    GameObject& obj = w->CreateGameObject("Wheel", &hub.transform());
    wheel = &obj.AddComponent<WheelCollider>();
    wheel->radius = 0.5f;
    wheel->mass = 40.f;  // inertia 0.5 x 40 x 0.25 = 5 kg m^2
    wheel->wheelDampingRate = 0.f;
    w.Step(1, 0.02);
  }
  void Run(double seconds) { w.Step(static_cast<int>(seconds / 0.02 + 0.5), 0.02); }

  test::TestWorld w;
  Ref<WheelCollider> wheel;
};

TEST_F(AirborneWheelTest, MotorSpinsItUpByTorqueOverInertiaAndTheBrakeStopsItDead) {
  EXPECT_FALSE(wheel->isGrounded());
  wheel->motorTorque = 50.f;  // 10 rad/s^2
  Run(1.0);
  EXPECT_NEAR(wheel->rpm(), 10.f * 60.f / (2.f * 3.14159265f), 1.f);
  wheel->motorTorque = -50.f;  // the sign is the direction
  Run(2.0);
  EXPECT_NEAR(wheel->rpm(), -95.5f, 1.f);
  // A brake that takes 1 s to stop it: half-way it has lost half, then it stays at 0.
  wheel->motorTorque = 0.f;
  wheel->brakeTorque = 50.f;
  Run(0.5);
  EXPECT_NEAR(wheel->rpm(), -47.7f, 1.f);
  Run(1.0);
  EXPECT_EQ(wheel->rpm(), 0.f);
  // A brake stronger than the motor holds the wheel still.
  wheel->motorTorque = 40.f;
  Run(0.5);
  EXPECT_EQ(wheel->rpm(), 0.f);
}

TEST_F(AirborneWheelTest, HangsAtFullTravelAndPosesWithSteerAndSpin) {
  wheel->steerAngle = 30.f;
  wheel->motorTorque = 5.f;
  Run(0.2);
  Vector3 position;
  Quaternion rotation;
  wheel->GetWorldPose(position, rotation);
  EXPECT_NEAR(position.y, 50.f - wheel->suspensionDistance, 1e-4f);
  EXPECT_EQ(wheel->compression(), 0.f);
  // Forward turns right with the steering and down with forward spin.
  const Vector3 forward = rotation * Vector3::forward();
  EXPECT_GT(forward.x, 0.f);
  EXPECT_LT(forward.y, 0.f);
}

TEST(WheelColliderGroundTest, ReportsTheContactInTheGroundPlane) {
  test::TruckFixture f;
  f.RunFor(1.0);
  for (auto* wheel : f.wheels()) {
    WheelHit hit;
    ASSERT_TRUE(wheel->wheelCollider->GetGroundHit(hit)) << wheel->name();
    EXPECT_EQ(hit.collider.get(), f.ground->GetComponent<Collider>());
    EXPECT_NEAR(hit.point.y, 0.f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(hit.forwardDir, f.car().transform().forward()), 1.f, 1e-3f);
    EXPECT_NEAR(Vector3::Dot(hit.sidewaysDir, f.car().transform().right()), 1.f, 1e-3f);
    EXPECT_NEAR(hit.force, f.Weight() / 6.f, 0.2f * f.Weight() / 6.f);
    EXPECT_EQ(hit.material, nullptr);
  }
}

TEST(WheelColliderGroundTest, WheelModelFollowsThePoseAndLeansByItsCamber) {
  test::TruckFixture f;
  vehicle::ZVC_Wheel& wheel = *f.car().FrontLeftWheelCollider;
  GameObject& model = f.w->CreateGameObject("Tyre");
  wheel.wheelModel = &model.transform();
  f.car().gasInput = 0.3f;
  f.car().steerInput = -1.f;
  f.RunFor(1.0);
  Vector3 position;
  Quaternion rotation;
  wheel.wheelCollider->GetWorldPose(position, rotation);
  EXPECT_LT(Vector3::Distance(model.transform().position(), position), 1e-3f);
  EXPECT_LT(Quaternion::Angle(model.transform().rotation(), rotation), 0.1f);
  wheel.camber = 20.f;
  f.Step();
  wheel.wheelCollider->GetWorldPose(position, rotation);
  EXPECT_NEAR(Quaternion::Angle(model.transform().rotation(), rotation), 20.f, 0.1f);
  // The lean is about the steered rolling direction, so that axis stays where it was.
  ASSERT_LT(wheel.wheelCollider->steerAngle, -5.f);
  const Vector3 steered = wheel.transform().rotation() *
                          (Quaternion::AngleAxis(wheel.wheelCollider->steerAngle, Vector3::up()) * Vector3::forward());
  EXPECT_LT(Vector3::Distance(model.transform().rotation() * (Quaternion::Inverse(rotation) * steered), steered), 1e-3f);
}

}  // namespace
}  // namespace bw
