#include "engine/platform/OrientationGravity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/platform/SdlTiltSteer.h"

namespace bw {
namespace {

constexpr float kG = 9.80665f;

// Browsers name an orientation by its Euler angles; the reading must be what an accelerometer
// held that way gives, or tilt steering in a browser turns the wrong way.
TEST(OrientationGravity, ReadsWhatAnAccelerometerHeldThatWayReads) {
  struct Case {
    const char* pose;
    double beta, gamma;
    Vector3 reading;
  };
  const float s30 = 0.5f * kG, c30 = std::sqrt(3.f) / 2.f * kG;
  const std::vector<Case> cases = {
      {"lying flat, face up", 0, 0, {0, 0, kG}},
      {"standing upright in portrait", 90, 0, {0, kG, 0}},
      {"standing on its head", -90, 0, {0, -kG, 0}},
      {"lying face down", 180, 0, {0, 0, -kG}},
      {"flat, top edge raised 30 degrees", 30, 0, {0, s30, c30}},
      {"flat, right edge lowered 30 degrees", 0, 30, {-s30, 0, c30}},
      {"flat, left edge lowered 30 degrees", 0, -30, {s30, 0, c30}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pose);
    const Vector3 r = OrientationGravity(c.beta, c.gamma);
    EXPECT_NEAR(r.x, c.reading.x, 1e-4f);
    EXPECT_NEAR(r.y, c.reading.y, 1e-4f);
    EXPECT_NEAR(r.z, c.reading.z, 1e-4f);
  }
}

TEST(OrientationGravity, LoweringAnEdgeOfADeviceHeldUpSteersThatWay) {
  struct Case {
    const char* what;
    double gamma;
    bool right;
  };
  const std::vector<Case> cases = {{"right edge down", 25, true}, {"left edge down", -25, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SdlTiltSteer steer;
    const Vector3 level = OrientationGravity(60, 0);  // held up in front of the face
    steer.Feed(level.x, level.y, level.z);
    const Vector3 turned = OrientationGravity(60, c.gamma);
    const float s = steer.Feed(turned.x, turned.y, turned.z);
    EXPECT_GT(std::abs(s), 0.2f);
    EXPECT_EQ(s > 0, c.right);
  }
}

}  // namespace
}  // namespace bw
