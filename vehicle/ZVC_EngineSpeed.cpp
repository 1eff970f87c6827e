/*
 * Moves the engine speed one step towards the higher of the wheel-driven speed and the launch
 * speed, keeping no state between calls.
 */
#include "vehicle/ZVC_EngineSpeed.h"

#include <algorithm>
#include <cmath>

namespace bw::vehicle {

ZVC_EngineSpeedOutput ZVC_EngineSpeed::Step(const ZVC_EngineSpeedInput& in) {
  ZVC_EngineSpeedOutput out;
  const float geared = std::fabs(in.wheelRPM) * std::max(in.ratio, 0.f);
  float target = 0.f;
  if (in.running) {
    const float throttle = std::clamp(in.throttle, 0.f, 1.f);
    const float launchTop = std::max(in.minEngineRPM, kLaunchRPMFraction * in.maxEngineRPM);
    const float launch = in.minEngineRPM + throttle * (launchTop - in.minEngineRPM);
    target = std::max(geared, launch);
    // With limits of 1000 and 7000 rpm, half throttle launches at 1725, so a geared speed of 690
    // gives 0.4.
    out.clutch = launch > 0.f ? std::clamp(geared / launch, 0.f, 1.f) : 1.f;
  }
  // Capped at 1 so that a step over 0.125 s cannot overshoot the target.
  const float blend = std::clamp(in.dt * kResponse, 0.f, 1.f);
  out.engineRPM = in.engineRPM + (target - in.engineRPM) * blend;
  out.engineRPM = std::clamp(out.engineRPM, 0.f, kMaxRPMFactor * std::max(in.maxEngineRPM, 0.f));
  return out;
}

}  // namespace bw::vehicle
