#pragma once

#include "engine/core/Component.h"

namespace bw::game {

// Added to a tree that blocks the camera's view of the truck: every mesh of the tree fades
// (one MatChangeScr each). The caster that adds it has moved the tree out of the camera ray's
// layers; ten seconds of real time later, paused or not, it puts the tree back and goes.
class TreeMatChanger : public ComponentOf<TreeMatChanger> {
 public:
  static constexpr float kRealSeconds = 10.f;

  void Start() override;

 private:
  Routine PutBack();
};

}  // namespace bw::game
