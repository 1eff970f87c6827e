#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace bw::game {

// Every button under this object (hidden menus included) ticks when pressed, through this
// object's one source, which plays on while the game is paused.
class ControlClicks : public ComponentOf<ControlClicks> {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 0.6f;

  void Awake() override;
};

}  // namespace bw::game
