#pragma once

#include "engine/core/Component.h"

namespace bw::game {

class ZVC_CarControllerV3;

// A cooling zone (a trigger volume in the level): while the truck stands in it the engine loses
// 20 heat units per second, down to 40. It adds to the cooling at P.
class EngineCooler : public ComponentOf<EngineCooler> {
 public:
  static constexpr float kRate = 20.f;    // heat units per second
  static constexpr float kFloor = 40.f;   // the zone cools no further

  Ref<ZVC_CarControllerV3> mc;
  bool once = false;  // the truck is inside

  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace bw::game
