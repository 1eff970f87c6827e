#pragma once

#include "engine/core/Component.h"

namespace bw::content {

// Where the truck starts a stage: the active stage's point moves the truck (tagged "Player")
// and its trailer there when the level starts.
class TruckSpawnPoint : public ComponentOf<TruckSpawnPoint> {
 public:
  void Start() override;
};

}  // namespace bw::content
