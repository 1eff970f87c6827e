#pragma once

#include "engine/core/Component.h"

namespace bw::content {

// The main menu's stand-in until level selection exists: it opens level 1 at stage 0.
class QuickStartMenu : public ComponentOf<QuickStartMenu> {
 public:
  void Start() override;
};

}  // namespace bw::content
