#include "engine/platform/SdlTiltSteer.h"

#include <algorithm>
#include <cmath>

namespace bw {

namespace {

constexpr float kDegrees = 57.2957795f;
// Below this share of the whole reading in the screen plane the device is too flat to tell
// which way it is turned (about 78 degrees back from upright).
constexpr float kMinInPlane = 0.2f;

}  // namespace

SdlTiltSteer::SdlTiltSteer() : SdlTiltSteer(Settings{}) {}

float SdlTiltSteer::Feed(float x, float y, float z) {
  const float inPlane = std::hypot(x, y);
  const float whole = std::sqrt(x * x + y * y + z * z);
  if (!(whole > 0.f) || inPlane < kMinInPlane * whole) return steer_;
  // Turning the device clockwise by a moves "up" in its own axes to (-sin a, cos a).
  const float roll = std::atan2(-x, y) * kDegrees;
  latest_ = roll;
  if (!level_) level_ = roll;
  steer_ = SteerAt(roll);
  return steer_;
}

void SdlTiltSteer::Calibrate() {
  level_ = latest_;
  steer_ = latest_ ? SteerAt(*latest_) : 0.f;
}

float SdlTiltSteer::SteerAt(float roll) const {
  // The shorter way round, so a level near +-180 degrees (upside down) works too.
  const float turned = std::remainder(roll - *level_, 360.f);
  const float magnitude = std::fabs(turned);
  if (magnitude <= settings_.deadZoneDegrees) return 0.f;
  const float span = std::max(settings_.fullLockDegrees - settings_.deadZoneDegrees, 1e-3f);
  return std::copysign(std::min(1.f, (magnitude - settings_.deadZoneDegrees) / span), turned);
}

}  // namespace bw
