/*
 * Turns the car's engine state into the pitch and volume of a sound source on each update.
 */
#include "content/visuals/EngineHum.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

namespace bw::content {

void EngineHum::Start() {
  if (!car) car = GetComponentInParent<vehicle::ZVC_CarController>();
}

// With the default pitches, half the rated speed gives 0.55 + 1.35 * 0.5 = 1.225.
float EngineHum::PitchAt(float rpmShare) const {
  return idlePitch + (fullPitch - idlePitch) * std::clamp(rpmShare, 0.f, 1.f);
}

void EngineHum::Update() {
  AudioSource* source = GetComponent<AudioSource>();
  const vehicle::ZVC_CarController* c = car.get();
  if (!source || !c) return;
  // A zero maximum counts as standing still, avoiding a division by zero.
  source->SetPitch(PitchAt(c->maxEngineRPM > 0.f ? c->engineRPM / c->maxEngineRPM : 0.f));
  const float throttle = std::clamp(c->gasInput, 0.f, 1.f);
  source->SetVolume(c->engineRunning ? idleVolume + (fullVolume - idleVolume) * throttle : 0.f);
}

}  // namespace bw::content
