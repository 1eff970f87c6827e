#pragma once

#include "engine/core/Component.h"

namespace bw::game {

// The driver character's posing. The truck asks it to reach for the knob on each gear change;
// the quality switch turns the posing off on the lowest level.
class IKControl : public ComponentOf<IKControl> {
 public:
  bool ikActive = true;

  void ChangeGear() { ++gearReaches_; }
  int gearReaches() const { return gearReaches_; }

 private:
  int gearReaches_ = 0;
};

}  // namespace bw::game
