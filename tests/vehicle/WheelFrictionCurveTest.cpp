#include <gtest/gtest.h>

#include "engine/physics/WheelCollider.h"

namespace bw {
namespace {

const WheelFrictionCurve kForward{0.4f, 1.f, 0.8f, 0.5f, 1.f};

TEST(WheelFrictionCurveTest, RisesToThePeakEasesToTheAsymptoteAndStaysThere) {
  struct Point {
    float slip, value;
  } points[] = {{0.f, 0.f}, {0.2f, 0.75f}, {0.4f, 1.f}, {0.6f, 0.75f}, {0.8f, 0.5f}, {3.f, 0.5f}};
  for (const auto& p : points) {
    EXPECT_NEAR(kForward.Evaluate(p.slip), p.value, 1e-5f) << p.slip;
    EXPECT_NEAR(kForward.Evaluate(-p.slip), p.value, 1e-5f) << "the curve is the same either way: " << -p.slip;
  }
  // No step anywhere along it: small slip changes give small grip changes.
  for (float s = 0.f; s < 1.f; s += 0.01f)
    EXPECT_LT(std::fabs(kForward.Evaluate(s + 0.01f) - kForward.Evaluate(s)), 0.06f) << s;
}

TEST(WheelFrictionCurveTest, GrippingTyreMayGiveThePeakSlidingTyreOnlyTheCurve) {
  // A tyre that still grips is held back only by the peak, not by how little it slips now:
  // a braked truck standing still (no slip) still holds on a slope.
  EXPECT_FLOAT_EQ(kForward.Limit(0.f), 1.f);
  EXPECT_FLOAT_EQ(kForward.Limit(0.4f), 1.f);
  EXPECT_FLOAT_EQ(kForward.Limit(-1.f), 0.5f);
  EXPECT_FLOAT_EQ(kForward.Limit(0.6f), kForward.Evaluate(0.6f));
}

TEST(WheelFrictionCurveTest, StiffnessScalesEverythingAndNeverGoesNegative) {
  WheelFrictionCurve mud = kForward;
  mud.stiffness = 0.3f;
  for (float s : {0.1f, 0.4f, 0.7f, 2.f}) EXPECT_NEAR(mud.Evaluate(s), 0.3f * kForward.Evaluate(s), 1e-6f) << s;
  EXPECT_FLOAT_EQ(mud.Limit(0.f), 0.3f);
  mud.stiffness = -1.f;
  EXPECT_EQ(mud.Limit(0.f), 0.f);
  EXPECT_EQ(mud.Evaluate(0.5f), 0.f);
}

}  // namespace
}  // namespace bw
