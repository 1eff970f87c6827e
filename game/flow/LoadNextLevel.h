#pragma once

#include "engine/core/Component.h"

namespace bw::game {

// Boot hop: a scene carrying it goes straight on to the main menu.
class LoadNextLevel : public ComponentOf<LoadNextLevel> {
 public:
  void Start() override;
};

}  // namespace bw::game
