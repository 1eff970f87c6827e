#pragma once

#include "engine/core/Component.h"
#include "game/common/SceneNames.h"

namespace bw::game {

// A rain zone (a trigger volume): the screen rain on "Canvas" starts when the truck drives in and
// stops when it drives out. The truck has several colliders; `once` keeps them from switching
// the rain more than once per visit. The screen effect is told by message, "SetWater" with a
// bool, so the zone does not depend on how the effect draws.
class RainStarter : public ComponentOf<RainStarter> {
 public:
  static constexpr const char* kSetWater = messages::kSetWater;

  bool once = false;  // true while the truck is inside

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void SetRain(bool on);
};

}  // namespace bw::game
