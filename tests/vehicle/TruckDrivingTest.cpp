/*
 * Runs the truck on its own, and in several tests with a trailer too, through settling,
 * accelerating, braking, reversing and crossing a trigger. Tests set the controller's inputs
 * directly and step the fixture, then read speed, gears, engine and wheels. FullThrottleTo
 * supplies the acceleration for the gearbox and braking tests and records what happened on the
 * way. Extremes are gathered step by step where a brief overshoot or bounce would matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TruckFixture.h"
#include "vehicle/ZVC_Settings.h"
#include "vehicle/ZVC_TruckBuilder.h"

namespace bw::test {
namespace {

using vehicle::ZVC_TruckBuilder;

// Full throttle until the truck reaches `kmh` or `seconds` pass; returns the gears in the order
// they were engaged, starting with the one it set off in.
struct ThrottleRun {
  std::vector<int> gears;
  float maxEngineRPM = 0.f;
  bool reached = false;
};
// Leaves gasInput at full when it returns, so a caller that wants to slow down must release it. If
// the time runs out first, reached stays false and the rest of the record is still valid.
ThrottleRun FullThrottleTo(TruckFixture& f, float kmh, double seconds) {
  ThrottleRun run;
  f.car().gasInput = 1.f;
  run.gears.push_back(f.car().currentGear);
  for (int i = 0; i < static_cast<int>(seconds / TruckFixture::kStep) && !run.reached; ++i) {
    f.Step();
    // Compares with the last gear recorded, so a gear held for many steps appears once, while a
    // shift back down would be added as a new entry.
    if (f.car().currentGear != run.gears.back()) run.gears.push_back(f.car().currentGear);
    run.maxEngineRPM = std::max(run.maxEngineRPM, f.car().engineRPM);
    run.reached = f.car().speed >= kmh;
  }
  return run;
}

TEST(TruckDrivingTest, SettlesOnItsSpringsAtMidTravelCarryingItsWeight) {
  for (bool trailer : {false, true}) {
    SCOPED_TRACE(trailer ? "with trailer" : "truck alone");
    TruckOptions options;
    options.trailer = trailer;
    TruckFixture f(options);
    f.RunFor(3.0);
    EXPECT_NEAR(f.TotalSuspensionForce(), f.Weight(), 0.02f * f.Weight());
    EXPECT_LT(f.body().velocity().magnitude(), 0.01f);
    for (WheelCollider* w : f.allWheelColliders()) {
      EXPECT_TRUE(w->isGrounded()) << w->name();
      // Compression is a fraction of the travel: these bounds rule out a wheel hanging near full
      // droop as well as one close to its bump stop.
      EXPECT_GT(w->compression(), 0.3f) << w->name();
      EXPECT_LT(w->compression(), 0.7f) << w->name();
    }
  }
}

TEST(TruckDrivingTest, FullThrottleShiftsUpOnceThroughEachGearWithinTheLimiter) {
  for (bool trailer : {false, true}) {
    SCOPED_TRACE(trailer ? "with trailer" : "truck alone");
    TruckOptions options;
    options.trailer = trailer;
    TruckFixture f(options);
    const ThrottleRun run = FullThrottleTo(f, 40.f, 30.0);
    EXPECT_TRUE(run.reached) << "at " << f.car().speed << " km/h";
    ASSERT_GE(run.gears.size(), 3u) << "40 km/h is past the second gear's target speed";
    // Gears count from 0, so entry i must be gear i: {0, 1, 2} passes, while a skipped gear {0, 2}
    // or a hunting gearbox {0, 1, 0} fails.
    for (size_t i = 0; i < run.gears.size(); ++i) EXPECT_EQ(run.gears[i], static_cast<int>(i)) << "shift " << i;
    EXPECT_LE(run.maxEngineRPM, 1.1f * f.car().maxEngineRPM);
    EXPECT_EQ(f.car().direction, 1);
  }
}

TEST(TruckDrivingTest, WithoutTheAutomaticGearboxFirstGearRunsIntoTheLimiter) {
  TruckFixture f;
  vehicle::ZVC_Settings::Instance(*f.w).useAutomaticGear = false;
  const ThrottleRun run = FullThrottleTo(f, 40.f, 10.0);
  EXPECT_FALSE(run.reached);
  EXPECT_EQ(run.gears, std::vector<int>{0});
  EXPECT_LE(run.maxEngineRPM, 1.1f * f.car().maxEngineRPM);
  // Together with the line above, this shows that the engine did reach the limit and overshot it
  // by no more than a tenth.
  EXPECT_GE(run.maxEngineRPM, f.car().maxEngineRPM);
  // Held at the limiter, the truck runs at about first gear's speed and no faster.
  EXPECT_NEAR(f.car().speed, f.car().gearSpeeds[0] / 0.9f, 2.f);
}

TEST(TruckDrivingTest, BrakesStopItWithoutRebound) {
  for (bool trailer : {false, true}) {
    SCOPED_TRACE(trailer ? "with trailer" : "truck alone");
    TruckOptions options;
    options.trailer = trailer;
    TruckFixture f(options);
    ASSERT_TRUE(FullThrottleTo(f, 40.f, 30.0).reached);
    f.car().gasInput = 0.f;
    f.car().brakeInput = 1.f;
    int steps = 0;
    // The step cap ends the loop if the truck never stops; the upper time limit below then reports
    // it.
    while (f.ForwardSpeed() > 0.01f && steps < 500) {
      f.Step();
      ++steps;
      for (auto* wheel : f.wheels()) EXPECT_GE(wheel->rpm(), 0.f) << wheel->name() << " turned backwards";
    }
    // A heavy truck, not a car: it takes a couple of seconds from 40 km/h.
    EXPECT_GT(steps * TruckFixture::kStep, 1.0);
    EXPECT_LT(steps * TruckFixture::kStep, 4.0);
    // Then it stays put: the body only settles on its springs, which the brakes cannot quite
    // hold the wheels against.
    const float stoppedAt = f.Travelled();
    float slowest = 0.f, back = 0.f;
    for (int i = 0; i < 150; ++i) {
      f.Step();
      slowest = std::min(slowest, f.GroundSpeed());
      // Positive only when the truck has moved back from where it stopped. Creeping forward gives
      // a negative difference and leaves the maximum at 0.
      back = std::max(back, stoppedAt - f.Travelled());
      for (auto* wheel : f.wheels()) EXPECT_LT(std::fabs(wheel->rpm()), 0.5f) << wheel->name();
    }
    EXPECT_GT(slowest, -0.01f);
    EXPECT_LT(back, 0.01f);
  }
}

TEST(TruckDrivingTest, EightSubstepsEndWithinThreePercentOfFour) {
  for (bool trailer : {false, true}) {
    float speeds[2];
    for (int i : {0, 1}) {
      TruckOptions options;
      options.trailer = trailer;
      options.substeps = i == 0 ? 4 : 8;
      TruckFixture f(options);
      f.car().gasInput = 1.f;
      f.RunFor(12.0);
      speeds[i] = f.car().speed;
    }
    // Makes sure the comparison is made at real speed, since two trucks that barely moved would
    // also agree. At 30 km/h, three percent allows 0.9 km/h.
    EXPECT_GT(speeds[0], 30.f);
    EXPECT_NEAR(speeds[1], speeds[0], 0.03f * speeds[0]) << (trailer ? "with trailer" : "truck alone");
  }
}

TEST(TruckDrivingTest, ReverseGearDrivesBackwards) {
  TruckFixture f;
  f.car().semiAutomaticGear = true;
  f.car().ShiftTo(-1);
  f.car().gasInput = 1.f;
  // Short enough to land inside the gear change, when the old direction still stands although
  // reverse has been asked for.
  f.RunFor(0.2);
  EXPECT_TRUE(f.car().changingGear);
  EXPECT_EQ(f.car().direction, 1);
  EXPECT_NEAR(f.ForwardSpeed(), 0.f, 0.01f) << "no drive while the gear changes";
  f.RunFor(1.0);
  EXPECT_FALSE(f.car().changingGear);
  EXPECT_EQ(f.car().direction, -1);
  EXPECT_LT(f.car().driveTorque(), 0.f);
  f.RunFor(4.0);
  // Reverse is carried by direction, not by the gear number, so currentGear remains 0 while
  // driving backwards.
  EXPECT_EQ(f.car().currentGear, 0) << "no up-shift while reversing";
  EXPECT_LT(f.ForwardSpeed(), -2.f);
  EXPECT_LT(f.car().FrontLeftWheelCollider->rpm(), 0.f);
}

// Counts what a trigger volume is told.
class TriggerCounter : public ComponentOf<TriggerCounter> {
 public:
  int enters = 0, exits = 0;
  void OnTriggerEnter(Collider&) override { ++enters; }
  void OnTriggerExit(Collider&) override { ++exits; }
};

TEST(TruckDrivingTest, DrivesThroughATriggerLevelWithOneEnterAndOneExit) {
  TruckFixture f;
  GameObject& gate = f.w->CreateGameObject("Gate");
  gate.transform().SetPosition({0.f, 0.f, 25.f});
  auto& box = gate.AddComponent<BoxCollider>();
  // The volume reaches from z 24 to 26 and from the ground up to 5 m, right across the truck's
  // path. The loop runs on to z 45 so that the truck is well past it before the exits are counted.
  box.SetSize({10.f, 5.f, 2.f});
  box.SetCenter({0.f, 2.5f, 0.f});
  box.SetTrigger(true);
  auto& counter = gate.AddComponent<TriggerCounter>();
  f.car().gasInput = 1.f;
  // Starting values on the wrong sides of the ride height, so the first step replaces them both.
  float lowest = 10.f, highest = 0.f;
  while (f.car().transform().position().z < 45.f) {
    f.Step();
    const float y = f.car().transform().position().y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
    // Ends the test if the truck stalls or is blocked, as the loop has no other way out.
    ASSERT_LT(f.w->time().time(), 30.f);
  }
  EXPECT_EQ(counter.enters, 1);
  EXPECT_EQ(counter.exits, 1);
  // The wheels never stood on the trigger.
  EXPECT_NEAR(lowest, ZVC_TruckBuilder::kRideHeight, 0.03f);
  EXPECT_NEAR(highest, ZVC_TruckBuilder::kRideHeight, 0.03f);
}

}  // namespace
}  // namespace bw::test
