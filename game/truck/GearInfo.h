#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace bw::game {

class ZVC_CarControllerV3;

// The knob's label: P, R, H (heavy drive, which always runs in first), N, or D with the engaged
// gear's number ("D1", "D2", ...).
class GearInfo : public ComponentOf<GearInfo> {
 public:
  Ref<Text> txt;
  Ref<ZVC_CarControllerV3> myc;

  void Start() override;
  void Update() override;
};

}  // namespace bw::game
