#pragma once

#include "engine/core/Component.h"

namespace bw {
class BoxCollider;
class WheelCollider;
}  // namespace bw

namespace bw::game {

class VertexEditer;
class VertexEditWater;

// Lets a wheel press tracks into the deformable mud it rolls over, or (on the truck body) push
// the water it wades through, a push every `performance` seconds.
class WheelMudder : public ComponentOf<WheelMudder> {
 public:
  static constexpr float kMudDrag = 0.25f;
  static constexpr float kMaxPushRpm = 40.f;

  Ref<VertexEditer> vrt;
  Ref<VertexEditWater> wtr;
  Ref<WheelCollider> myc;
  float timer = 0;
  float rpm = 0;
  float performance = 0.3f;
  bool body = false;
  Ref<BoxCollider> mycol;

  void Start() override;
  void LateUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void ChangeTruckDrag(float delta);
};

}  // namespace bw::game
