#include "vehicle/ZVC_EngineSpeed.h"

#include <gtest/gtest.h>

#include "vehicle/ZVC_TorqueCurve.h"

namespace bw::vehicle {
namespace {

// Runs the engine for a while at constant inputs.
float Settle(ZVC_EngineSpeedInput in, float seconds = 3.f) {
  for (float t = 0; t < seconds; t += in.dt) in.engineRPM = ZVC_EngineSpeed::Step(in).engineRPM;
  return in.engineRPM;
}

TEST(EngineSpeedTest, FollowsTheWheelsThroughTheGearAboveTheLaunchSpeed) {
  ZVC_EngineSpeedInput in;
  in.throttle = 1.f;
  in.wheelRPM = 100.f;
  in.ratio = 40.f;
  EXPECT_NEAR(Settle(in), 4000.f, 1.f);
  EXPECT_EQ(ZVC_EngineSpeed::Step(in).clutch, 1.f);
  // Turning backwards (reverse) revs the engine the same way.
  in.wheelRPM = -100.f;
  EXPECT_NEAR(Settle(in), 4000.f, 1.f);
}

TEST(EngineSpeedTest, SlippingClutchHoldsTheLaunchSpeedAtStandstill) {
  ZVC_EngineSpeedInput in;
  in.wheelRPM = 0.f;
  in.ratio = 90.f;
  in.throttle = 0.f;
  EXPECT_NEAR(Settle(in), in.minEngineRPM, 1.f);
  in.throttle = 1.f;
  EXPECT_NEAR(Settle(in), ZVC_EngineSpeed::kLaunchRPMFraction * in.maxEngineRPM, 1.f);
  EXPECT_EQ(ZVC_EngineSpeed::Step(in).clutch, 0.f);
}

TEST(EngineSpeedTest, StaysWithinZeroAndTheLimit) {
  ZVC_EngineSpeedInput in;
  in.throttle = 1.f;
  in.ratio = 90.f;
  in.wheelRPM = 1e6f;  // a wheel spinning free in the air
  in.dt = 1.f;         // a step long enough to overshoot if anything extrapolated
  EXPECT_EQ(Settle(in, 5.f), ZVC_EngineSpeed::kMaxRPMFactor * in.maxEngineRPM);
  in.running = false;
  EXPECT_EQ(Settle(in, 5.f), 0.f);
}

TEST(TorqueCurveTest, InterpolatesOverTheRatedSpeedAndHoldsBeyondTheEnds) {
  ZVC_TorqueCurve curve({{0.5f, 1.f}, {0.f, 0.5f}, {1.f, 0.6f}});  // unsorted on purpose
  EXPECT_FLOAT_EQ(curve.Evaluate(0.f, 7000.f), 0.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1750.f, 7000.f), 0.75f);
  EXPECT_FLOAT_EQ(curve.Evaluate(3500.f, 7000.f), 1.f);
  EXPECT_FLOAT_EQ(curve.Evaluate(20000.f, 7000.f), 0.6f);
  // The curve scales with the rated speed.
  EXPECT_FLOAT_EQ(curve.Evaluate(1000.f, 2000.f), 1.f);
  // The stock curve peaks in the middle of the range, where an up-shift lands the engine.
  ZVC_TorqueCurve stock;
  EXPECT_FLOAT_EQ(stock.Evaluate(0.45f * 7000.f, 7000.f), 1.f);
  EXPECT_LT(stock.Evaluate(0.f, 7000.f), 1.f);
  EXPECT_LT(stock.Evaluate(7000.f, 7000.f), 1.f);
}

}  // namespace
}  // namespace bw::vehicle
