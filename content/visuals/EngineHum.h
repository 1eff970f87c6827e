#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "vehicle/ZVC_CarController.h"

namespace bw::content {

// The engine's drone on the AudioSource of the same object: its pitch follows the engine's
// speed over its rated speed, it swells with the throttle and falls silent while the engine is
// off (stalled, overheated, or starting).
class EngineHum : public ComponentOf<EngineHum> {
 public:
  Ref<vehicle::ZVC_CarController> car;  // found in the parents when not set
  float idlePitch = 0.55f;              // at 0 rpm
  float fullPitch = 1.9f;               // at the rated maximum
  float idleVolume = 0.35f;
  float fullVolume = 0.8f;  // at full throttle

  void Start() override;
  void Update() override;

  // The pitch at an engine speed, as a share of the rated maximum (clamped to 0..1).
  float PitchAt(float rpmShare) const;
};

}  // namespace bw::content
