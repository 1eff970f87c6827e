#pragma once

#include "engine/core/Component.h"

namespace bw::game {

// The finish ad: asked for each time the panel it sits on is shown.
class ShowADOnFinish : public ComponentOf<ShowADOnFinish> {
 public:
  void OnEnable() override;
};

}  // namespace bw::game
