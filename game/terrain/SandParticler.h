#pragma once

#include "engine/core/Component.h"

namespace bw {
class WheelCollider;
}

namespace bw::game {

// Turns a wheel's spray emitter with the drive: facing forwards while the wheel drives forwards,
// turned round while it drives in reverse, so a spray authored to fly out of the emitter's back
// always lands behind the way the wheel pushes. A coasting wheel keeps the way it last faced.
// With emitPerRpm above 0 the spray also thickens with the wheel's speed, so a standing truck
// throws none.
class SandParticler : public ComponentOf<SandParticler> {
 public:
  Ref<WheelCollider> myc;
  float y = 0;
  float emitPerRpm = 0;

  void Start() override;
  void Update() override;

 private:
  bool complained_ = false;
};

}  // namespace bw::game
