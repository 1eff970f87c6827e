#pragma once

#include "engine/core/Component.h"

namespace bw::content {

// The main menu's stand-in until level selection exists: it opens level 1 at stage 0 at once,
// unless the player was sent here because a scene could not be loaded; then it stays, so the
// notice can be read, until Play is pressed.
class QuickStartMenu : public ComponentOf<QuickStartMenu> {
 public:
  void Awake() override;
  void Start() override;
  void Play();

 private:
  bool stay_ = false;
};

}  // namespace bw::content
