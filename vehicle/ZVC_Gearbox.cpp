/*
 * Picks shifts by comparing road speed with a table of target speeds, and derives each gear's
 * ratio from the same table, so the two stay in step.
 */
#include "vehicle/ZVC_Gearbox.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace bw::vehicle {

ZVC_Gearbox ZVC_Gearbox::Even(float maxSpeed, int totalGears) {
  std::vector<float> speeds;
  for (int i = 0; i < totalGears; ++i) speeds.push_back(maxSpeed * static_cast<float>(i + 1) / static_cast<float>(totalGears));
  return ZVC_Gearbox(std::move(speeds));
}

float ZVC_Gearbox::TargetSpeed(int gear) const {
  // Without this return the clamp would get an upper bound of -1, below its lower one.
  if (targetSpeeds_.empty()) return 0.f;
  return targetSpeeds_[static_cast<size_t>(std::clamp(gear, 0, gearCount() - 1))];
}

ZVC_ShiftDecision ZVC_Gearbox::Decide(const ZVC_GearboxInput& in) const {
  const bool reversing = in.direction == -1;
  if (in.currentGear < gearCount() - 1 && in.speed >= TargetSpeed(in.currentGear) &&
      in.frontWheelTurnsForward && !(in.semiAutomaticGear && reversing))
    return ZVC_ShiftDecision::Up;
  // With targets of 10, 20 and 30, gear 0 goes up at 10 but gear 1 drops back only below 8.
  if (in.currentGear > 0 && !reversing && in.speed < kDownShiftFraction * TargetSpeed(in.currentGear - 1))
    return ZVC_ShiftDecision::Down;
  return ZVC_ShiftDecision::None;
}

float ZVC_Gearbox::Ratio(int gear, float wheelRadius, float maxEngineRPM) const {
  const float speed = TargetSpeed(gear) / 3.6f;  // m/s
  if (speed <= 0.f || wheelRadius <= 0.f) return 0.f;
  // A 36 km/h target on 0.55 m wheels is about 174 wheel rpm, so a 7000 rpm engine gets a ratio
  // near 36.
  const float wheelRPM = speed / (2.f * kPi * wheelRadius) * 60.f;
  return kShiftRPMFraction * maxEngineRPM / wheelRPM;
}

}  // namespace bw::vehicle
