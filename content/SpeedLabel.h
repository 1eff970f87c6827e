#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "vehicle/ZVC_CarController.h"

namespace bw::content {

// The driving screen's speed readout: the truck's speed in whole km/h.
class SpeedLabel : public ComponentOf<SpeedLabel> {
 public:
  void Start() override;
  void Update() override;

 private:
  Ref<Text> label_;
  Ref<vehicle::ZVC_CarController> truck_;
};

}  // namespace bw::content
