/*
 * Tows a trailer through pulling, turning and braking, then detaches one on a slope and drives
 * away from it. The first test follows the hitch gap and the trailer's brake torque step by step,
 * as a momentary fault would not show at the end. The second checks that a detached trailer stays
 * parked on its own handbrake.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/HitchJoint.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TruckFixture.h"

namespace bw::test {
namespace {

TruckOptions WithTrailer(float slope = 0.f) {
  TruckOptions options;
  options.trailer = true;
  options.slopeDegrees = slope;
  return options;
}

TEST(TrailerTest, StaysOnItsHitchThroughPullingTurningAndBraking) {
  TruckFixture f(WithTrailer());
  vehicle::ZVC_TruckTrailer& trailer = *f.trailer();
  ASSERT_TRUE(trailer.attached());
  const HitchJoint* hitch = trailer.gameObject().GetComponent<HitchJoint>();
  ASSERT_NE(hitch, nullptr);
  // Shared by the three drives below, so it holds the widest hitch gap of the whole run, even one
  // that closed again.
  float worst = 0.f;
  auto drive = [&](float gas, float brake, float steer, double seconds) {
    f.car().gasInput = gas;
    f.car().brakeInput = brake;
    f.car().steerInput = steer;
    // The cast drops any part of a step left over, so a drive may end slightly short of the time
    // asked for.
    for (int i = 0; i < static_cast<int>(seconds / TruckFixture::kStep); ++i) {
      f.Step();
      worst = std::max(worst, hitch->separation());
      // Its wheels brake with the truck's pedal.
      for (const auto& w : trailer.wheels) ASSERT_FLOAT_EQ(w->brakeTorque, brake * trailer.brakeTorque);
    }
  };
  drive(1.f, 0.f, 0.f, 8.0);
  // Pulled straight, it trails straight behind.
  EXPECT_GT(Vector3::Dot(trailer.transform().forward(), f.car().transform().forward()), std::cos(3.f * kDeg2Rad));
  const float pulling = trailer.rigid()->velocity().magnitude();
  EXPECT_NEAR(pulling, f.body().velocity().magnitude(), 0.3f);
  drive(0.3f, 0.f, 0.6f, 4.0);
  drive(0.f, 1.f, 0.f, 4.0);
  EXPECT_LT(f.body().velocity().magnitude(), 0.05f);
  EXPECT_LT(trailer.rigid()->velocity().magnitude(), 0.05f);
  EXPECT_LT(worst, 0.02f);
  for (const auto& w : trailer.wheels) EXPECT_TRUE(w->isGrounded());
}

TEST(TrailerTest, LeftBehindItStandsOnItsHandbrake) {
  TruckFixture f(WithTrailer(15.f));
  vehicle::ZVC_TruckTrailer& trailer = *f.trailer();
  // The truck holds the slope on its brake while the trailer is detached and settles; otherwise
  // both could roll before the parked position is taken.
  f.car().brakeInput = 1.f;
  f.RunFor(1.0);
  trailer.Detach();
  EXPECT_FALSE(trailer.attached());
  f.RunFor(2.0);  // a single axle: the nose comes down onto the ground first
  const Vector3 parked = trailer.transform().position();
  f.car().brakeInput = 0.f;
  f.car().gasInput = 1.f;
  f.RunFor(5.0);
  EXPECT_GT(Vector3::Distance(f.car().transform().position(), parked), 8.f) << "the truck drove off";
  EXPECT_LT(Vector3::Distance(trailer.transform().position(), parked), 0.05f);
  for (const auto& w : trailer.wheels) EXPECT_FLOAT_EQ(w->brakeTorque, trailer.handbrakeTorque);
}

}  // namespace
}  // namespace bw::test
