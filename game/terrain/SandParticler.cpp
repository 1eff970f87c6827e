/*
 * Reads the parent's wheel each frame and sets the emitter's yaw from the sign of the motor torque
 * and its emission from the wheel's rpm.
 */
#include "game/terrain/SandParticler.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"

namespace bw::game {

void SandParticler::Start() {
  if (Transform* parent = transform().parent()) myc = parent->gameObject().GetComponent<WheelCollider>();
  if (!myc && !complained_) {
    world().log().Warning("SandParticler on '" + name() + "' has no wheel on its parent; its spray stays put.");
    complained_ = true;
  }
}

void SandParticler::Update() {
  if (!myc) return;
  const float torque = myc->motorTorque;
  if (torque > 0)
    y = 0;
  else if (torque < 0)
    y = 180;
  transform().SetLocalEulerAngles({0, y, 0});
  if (emitPerRpm > 0)
    if (auto* spray = GetComponent<ParticleSystem>()) {
      const float rpm = myc->rpm();
      // Speed counts in either direction: -120 rpm with emitPerRpm 0.5 gives a rate of 60.
      spray->emissionRateOverTime = std::isfinite(rpm) ? std::fabs(rpm) * emitPerRpm : 0.f;
    }
}

}  // namespace bw::game
