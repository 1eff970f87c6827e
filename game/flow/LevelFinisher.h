#pragma once

#include "engine/core/Component.h"

namespace bw::game {

// A stage's finish volume: the truck driving in passes the stage, once.
class LevelFinisher : public ComponentOf<LevelFinisher> {
 public:
  bool once = false;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace bw::game
