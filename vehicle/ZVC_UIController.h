#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace bw::vehicle {

// What an on-screen control does for the vehicle.
enum class ZVC_PedalRole { Gas, Brake, Left, Right };

// An on-screen pedal or steering button. While a pointer holds it down its input rises towards 1
// at `sensitivity` per second; released, it falls back at `gravity` per second, so a tap gives a
// short, soft push rather than a jolt. Controllers find it through the world's pedal registry.
class ZVC_UIController : public ComponentOf<ZVC_UIController>, public PointerHandler {
 public:
  ZVC_PedalRole role = ZVC_PedalRole::Gas;
  float sensitivity = 5.f;
  float gravity = 5.f;

  float input = 0.f;      // 0..1
  bool pressing = false;  // a pointer is holding the control down

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
};

}  // namespace bw::vehicle
