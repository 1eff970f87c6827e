#pragma once

namespace bw::vehicle {

// One physics step of the engine's speed.
struct ZVC_EngineSpeedInput {
  float engineRPM = 0.f;  // before the step
  float minEngineRPM = 1000.f;
  float maxEngineRPM = 7000.f;
  bool running = true;
  float throttle = 0.f;  // effective throttle, 0..1
  float wheelRPM = 0.f;  // mean |rpm| of the driven wheels
  float ratio = 1.f;     // engine revolutions per wheel revolution in the engaged gear
  float dt = 0.02f;
};

struct ZVC_EngineSpeedOutput {
  float engineRPM = 0.f;
  // 1 while the clutch is locked to the wheels, falling towards 0 while it slips (pulling away).
  float clutch = 1.f;
};

// Engine speed from the driven wheels: locked to them through the gear while they turn fast
// enough, otherwise held up by a slipping clutch at a launch speed that rises with the throttle,
// so a standing truck pulls away with torque from the middle of the curve. A stopped engine
// runs down. The result never leaves 0..kMaxRPMFactor x maxEngineRPM.
class ZVC_EngineSpeed {
 public:
  static constexpr float kMaxRPMFactor = 1.1f;
  // Full-throttle launch speed as a fraction of maxEngineRPM.
  static constexpr float kLaunchRPMFraction = 0.35f;
  // How quickly the engine follows its target (1/s): its flywheel, as a first-order lag.
  static constexpr float kResponse = 8.f;

  static ZVC_EngineSpeedOutput Step(const ZVC_EngineSpeedInput& in);
};

}  // namespace bw::vehicle
