#pragma once

#include <vector>

namespace bw::vehicle {

// What the automatic gearbox sees when it decides, once per physics step.
struct ZVC_GearboxInput {
  float speed = 0.f;  // km/h, always positive
  int currentGear = 0;
  int direction = 1;  // 1 forward, -1 reverse
  bool semiAutomaticGear = false;
  bool frontWheelTurnsForward = true;  // the front-left wheel's rpm is positive
};

enum class ZVC_ShiftDecision { None, Up, Down };

// The forward gears as target speeds, and the automatic shift rule over them. Each gear's ratio
// follows from its target speed: at that speed the engine turns at the shift speed, so an
// up-shift always lands the engine back inside its torque band.
class ZVC_Gearbox {
 public:
  // Engine speed, as a fraction of maxEngineRPM, at which a gear reaches its target speed. Below
  // 1 so that some wheel slip does not reach the rev limiter before the shift point.
  static constexpr float kShiftRPMFraction = 0.9f;
  // A down-shift waits until the speed is this far below the lower gear's target speed, so the
  // box does not hunt between two gears.
  static constexpr float kDownShiftFraction = 0.8f;

  ZVC_Gearbox() = default;
  explicit ZVC_Gearbox(std::vector<float> targetSpeeds) : targetSpeeds_(std::move(targetSpeeds)) {}
  // Evenly spread target speeds: gear i reaches (i + 1) / totalGears of the top speed.
  static ZVC_Gearbox Even(float maxSpeed, int totalGears);

  int gearCount() const { return static_cast<int>(targetSpeeds_.size()); }
  const std::vector<float>& targetSpeeds() const { return targetSpeeds_; }
  // km/h; gears past either end read as the nearest gear.
  float TargetSpeed(int gear) const;

  ZVC_ShiftDecision Decide(const ZVC_GearboxInput& in) const;

  // Engine revolutions per wheel revolution in this gear, for wheels of this radius (m) and an
  // engine whose rated maximum speed is maxEngineRPM.
  float Ratio(int gear, float wheelRadius, float maxEngineRPM) const;

 private:
  std::vector<float> targetSpeeds_;
};

}  // namespace bw::vehicle
