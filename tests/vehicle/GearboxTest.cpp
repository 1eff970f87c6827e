#include "vehicle/ZVC_Gearbox.h"

#include <gtest/gtest.h>

namespace bw::vehicle {
namespace {

using D = ZVC_ShiftDecision;

// Target speeds 15, 30, 45, 60, 75, 90 km/h.
const ZVC_Gearbox kBox = ZVC_Gearbox::Even(90.f, 6);

struct ShiftCase {
  float speed;
  int gear;
  int direction;
  bool semiAutomatic;
  bool frontForward;
  D expected;
};

TEST(GearboxTest, ShiftDecisions) {
  const ShiftCase cases[] = {
      // Up at the current gear's target speed, not a hair before.
      {14.99f, 0, 1, false, true, D::None},
      {15.f, 0, 1, false, true, D::Up},
      {31.f, 1, 1, true, true, D::Up},
      // Never past the top gear.
      {120.f, 5, 1, false, true, D::None},
      // Only while the front-left wheel turns forwards.
      {20.f, 0, 1, false, false, D::None},
      // Reversing: no up-shift with the semi-automatic box; without it the wheel decides.
      {20.f, 0, -1, true, true, D::None},
      {20.f, 0, -1, false, true, D::Up},
      {20.f, 0, -1, false, false, D::None},
      // Down below 0.8 x the lower gear's target: 0.8 x 15 = 12 in second gear.
      {12.f, 1, 1, false, true, D::None},
      {11.99f, 1, 1, false, true, D::Down},
      {0.f, 3, 1, true, true, D::Down},
      // Between the two thresholds the box holds its gear (no hunting).
      {20.f, 1, 1, false, true, D::None},
      // Never down while reversing, never below first.
      {0.f, 3, -1, false, true, D::None},
      {0.f, 0, 1, false, true, D::None},
  };
  for (const auto& c : cases) {
    ZVC_GearboxInput in{c.speed, c.gear, c.direction, c.semiAutomatic, c.frontForward};
    EXPECT_EQ(kBox.Decide(in), c.expected)
        << "speed " << c.speed << " gear " << c.gear << " direction " << c.direction << " semi " << c.semiAutomatic
        << " front forward " << c.frontForward;
  }
}

TEST(GearboxTest, SpeedsWithinEachGearMapToTheSameEngineBand) {
  // At each gear's target speed the engine turns at the shift speed, whatever the gear.
  const float radius = 0.55f, maxRPM = 7000.f;
  for (int gear = 0; gear < kBox.gearCount(); ++gear) {
    const float wheelRPM = kBox.TargetSpeed(gear) / 3.6f / (2.f * 3.14159265f * radius) * 60.f;
    EXPECT_NEAR(wheelRPM * kBox.Ratio(gear, radius, maxRPM), ZVC_Gearbox::kShiftRPMFraction * maxRPM, 1.f) << gear;
    if (gear > 0) {
      EXPECT_LT(kBox.Ratio(gear, radius, maxRPM), kBox.Ratio(gear - 1, radius, maxRPM));
    }
  }
  // A box with no gears, or a wheel with no radius, gives no drive rather than infinities.
  EXPECT_EQ(ZVC_Gearbox().Ratio(0, radius, maxRPM), 0.f);
  EXPECT_EQ(kBox.Ratio(0, 0.f, maxRPM), 0.f);
}

}  // namespace
}  // namespace bw::vehicle
