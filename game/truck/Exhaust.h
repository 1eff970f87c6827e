#pragma once

#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

namespace bw::game {

class ZVC_CarControllerV3;

// The exhaust smoke: a thin trail on the road, thick when the engine is revved in first gear
// (gear 0, which reverse and N use too): 5 particles per second, plus up to 40 per 4000 rpm.
class Exhaust : public ComponentOf<Exhaust> {
 public:
  static constexpr float kIdleRate = 5.f;
  static constexpr float kRevRate = 40.f;  // extra particles per second per kRevStep rpm
  static constexpr float kRevStep = 4000.f;

  Ref<ZVC_CarControllerV3> myc;
  Ref<ParticleSystem> myParticleSystem;

  void Start() override;
  void Update() override;
};

}  // namespace bw::game
