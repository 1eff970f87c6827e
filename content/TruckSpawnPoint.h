#pragma once

#include "engine/core/Component.h"

namespace bw::content {

// Where the truck starts a stage: the active stage's point moves the truck (tagged "Player")
// and its trailer there when the level starts, and may set the gear knob it starts with.
class TruckSpawnPoint : public ComponentOf<TruckSpawnPoint> {
 public:
  static constexpr int kKnobAsItIs = -1;

  int knob = kKnobAsItIs;  // 0 P, 1 R, 2 N, 3 D; kKnobAsItIs leaves the cockpit's own

  void Start() override;
};

}  // namespace bw::content
