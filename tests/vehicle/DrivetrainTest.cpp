/*
 * Drives whole simulated trucks and checks how engine torque, brakes and steering reach the
 * wheels. Each case builds its own TruckFixture, sets inputs and assists on the controller, steps
 * the physics, then reads torque, slip, lock or angle back from the wheels. With a fresh truck per
 * case, nothing carries over between drive layouts or between runs with an assist on and off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TruckFixture.h"
#include "vehicle/ZVC_GroundMaterials.h"

namespace bw::test {
namespace {

using vehicle::ZVC_WheelType;

TEST(DrivetrainTest, DriveTorqueIsSharedEquallyByTheDrivenWheels) {
  struct Case {
    ZVC_WheelType drive;
    bool extraAxle;
    int direction;
    std::set<std::string> driven;
  } cases[] = {
      {ZVC_WheelType::RWD, false, 1, {"RearLeft", "RearRight"}},
      {ZVC_WheelType::RWD, true, 1, {"RearLeft", "RearRight", "ExtraLeft", "ExtraRight"}},
      {ZVC_WheelType::FWD, false, 1, {"FrontLeft", "FrontRight"}},
      {ZVC_WheelType::FWD, true, 1, {"FrontLeft", "FrontRight", "ExtraLeft", "ExtraRight"}},
      {ZVC_WheelType::AWD, false, 1, {"FrontLeft", "FrontRight", "RearLeft", "RearRight"}},
      {ZVC_WheelType::AWD, true, -1, {"FrontLeft", "FrontRight", "RearLeft", "RearRight", "ExtraLeft", "ExtraRight"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.driven.size()) + " driven wheels, direction " + std::to_string(c.direction));
    TruckFixture f;
    f.car().TCS = false;  // the split alone
    f.car()._wheelTypeChoise = c.drive;
    f.car().applyEngineTorqueToExtraRearWheelColliders = c.extraAxle;
    f.car().direction = c.direction;
    f.car().gasInput = 0.3f;
    // The constructor has already run one step with the default layout; these steps let the new
    // one reach the wheels.
    f.Step(3);
    const float total = f.car().driveTorque();
    // Without real torque the equal-share checks would pass on zeros, so the test stops here.
    ASSERT_GT(std::fabs(total), 1000.f);
    // Torque carries the sign of the direction, so the reversing case must give a negative total.
    EXPECT_EQ(total > 0.f, c.direction > 0);
    float sum = 0.f;
    for (auto* wheel : f.wheels()) {
      const float torque = wheel->wheelCollider->motorTorque;
      sum += torque;
      // With six driven wheels each must carry a sixth of the total, within 0.1 percent of that
      // total; the others must read exactly zero.
      if (c.driven.count(wheel->name()))
        EXPECT_NEAR(torque, total / static_cast<float>(c.driven.size()), 1e-3f * std::fabs(total)) << wheel->name();
      else
        EXPECT_EQ(torque, 0.f) << wheel->name();
    }
    EXPECT_NEAR(sum, total, 1e-3f * std::fabs(total));
  }
}

// The worst forward slip of the driven wheels over a full-throttle start on firm ground.
float LaunchSlip(bool tractionControl) {
  TruckFixture f;
  f.car().TCS = tractionControl;
  f.car().gasInput = 1.f;
  float worst = 0.f;
  // 150 steps of 0.02 s cover the first 3 s.
  for (int i = 0; i < 150; ++i) {
    f.Step();
    for (auto* wheel : f.wheels()) {
      WheelHit hit;
      // Wheels in the air are skipped, and since worst starts at 0 only positive slip can raise
      // it.
      if (f.car().IsDriven(*wheel) && wheel->wheelCollider->GetGroundHit(hit)) worst = std::max(worst, hit.forwardSlip);
    }
  }
  return worst;
}

TEST(DrivetrainTest, TractionControlKeepsTheDrivenWheelsFromSpinning) {
  // First gear has more torque than one axle can put down.
  EXPECT_GT(LaunchSlip(false), 0.5f);
  EXPECT_LT(LaunchSlip(true), 0.4f);  // within the forward curve's extremum
}

TEST(DrivetrainTest, WithoutAntiLockTheWheelsLockOnMudWithItTheyKeepTurning) {
  for (bool abs : {false, true}) {
    SCOPED_TRACE(abs ? "anti-lock" : "no anti-lock");
    TruckOptions options;
    options.groundMaterial = "Mud";
    TruckFixture f(options);
    vehicle::ZVC_GroundMaterials::Instance(*f.w).Set({"Mud", 0.3f, 0.5f, 1.f, {}, {}});
    f.car().ABS = abs;
    f.body().SetVelocity(f.car().transform().forward() * 8.f);
    f.Step(5);  // the wheels spin up to the ground
    f.car().brakeInput = 1.f;
    // Counted per wheel and step: six wheels over 50 steps give 300 samples, so the bounds below
    // are 150 with anti-lock and 270 without.
    int locked = 0, released = 0, steps = 0;
    for (; steps < 50; ++steps) {
      f.Step();
      for (auto* wheel : f.wheels()) {
        locked += wheel->rpm() == 0.f ? 1 : 0;
        released += wheel->ABSAct ? 1 : 0;
      }
    }
    const int samples = steps * static_cast<int>(f.wheels().size());
    if (abs) {
      EXPECT_GT(released, 0);
      EXPECT_LT(locked, samples / 2);
    } else {
      EXPECT_EQ(released, 0);
      EXPECT_GT(locked, samples * 9 / 10);
    }
    EXPECT_GT(f.ForwardSpeed(), 1.f) << "still sliding on mud";
  }
}

TEST(DrivetrainTest, SteeringTurnsTheFrontWheelsAndTheTruck) {
  TruckFixture f;
  f.car().gasInput = 0.3f;
  f.RunFor(3.0);
  f.car().steerInput = 1.f;
  f.RunFor(2.0);
  // The wheels are compared with the angle the controller reached, not with a fixed number; the
  // range only requires it to exceed highspeedsteerAngle and stay within steerAngle.
  const float lock = f.car().currentSteerAngle;
  EXPECT_GT(lock, f.car().highspeedsteerAngle);
  EXPECT_LE(lock, f.car().steerAngle);
  EXPECT_FLOAT_EQ(f.car().FrontLeftWheelCollider->wheelCollider->steerAngle, lock);
  EXPECT_FLOAT_EQ(f.car().FrontRightWheelCollider->wheelCollider->steerAngle, lock);
  EXPECT_EQ(f.car().RearLeftWheelCollider->wheelCollider->steerAngle, 0.f);
  // A positive angle turns right: the truck yaws clockwise seen from above.
  EXPECT_GT(f.body().angularVelocity().y, 0.05f);
  EXPECT_GT(f.car().transform().eulerAngles().y, 5.f);
  // A left turn of 10 degrees may read as 350, which would pass the lower bound alone.
  EXPECT_LT(f.car().transform().eulerAngles().y, 180.f);
}

}  // namespace
}  // namespace bw::test
