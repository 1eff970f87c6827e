#pragma once

#include "engine/core/Component.h"

namespace bw::content {

// The driving screen's speed readout: the truck's speed in whole km/h.
class SpeedLabel : public ComponentOf<SpeedLabel> {
 public:
  void Update() override;
};

}  // namespace bw::content
