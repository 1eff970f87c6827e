#include "vehicle/ZVC_Settings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PerWorld.h"

namespace bw::vehicle {

ZVC_Settings& ZVC_Settings::Instance(World& world) { return PerWorld<ZVC_Settings>::Of(world); }

namespace {

// The share of a control's travel that turns the front wheels to full lock: all of it at the
// gentlest, three quarters in the middle, half at the sharpest. Full lock stays within reach
// however gentle the setting.
float LockShare(float sensitivity) {
  const float s = std::isfinite(sensitivity) ? std::clamp(sensitivity, 0.f, 1.f) : 0.5f;
  return 1.f - 0.5f * s;
}

}  // namespace

ZVC_SteerMethod ZVC_Settings::steerMethod() const {
  if (useSteeringWheelForSteering) return ZVC_SteerMethod::Wheel;
  return useAccelerometerForSteering ? ZVC_SteerMethod::Tilt : ZVC_SteerMethod::Buttons;
}

float ZVC_Settings::SensitiveSteer(float deflection) const {
  return std::clamp(deflection / LockShare(steerSensitivity), -1.f, 1.f);
}

float ZVC_Settings::DeflectionFor(float steer) const {
  return std::clamp(steer, -1.f, 1.f) * LockShare(steerSensitivity);
}

}  // namespace bw::vehicle
