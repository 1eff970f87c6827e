#pragma once

#include "engine/core/Component.h"

namespace bw::game {

// Sits on the success panel: each time the panel shows, the level controller on "Canvas" runs
// its finish tally.
class FinishTallyOnShow : public ComponentOf<FinishTallyOnShow> {
 public:
  void OnEnable() override;
};

}  // namespace bw::game
