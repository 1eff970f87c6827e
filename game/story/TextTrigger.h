#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/story/StoryVoice.h"

namespace bw::game {

// A volume across the road that has a story line spoken when the truck first drives in: the
// line's key in `s`, spoken by Tolven, else Remza, else the radio.
class TextTrigger : public ComponentOf<TextTrigger> {
 public:
  std::string s;
  bool once = false;
  bool Tolven = false;
  bool Remza = false;

  Voice Speaker() const;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace bw::game
