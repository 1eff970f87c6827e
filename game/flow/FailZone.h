#pragma once

#include "engine/core/Component.h"

namespace bw::game {

// A place the truck must not reach: entering it fails the stage, once. Modelled as a visible
// box in the scene, it hides its renderer when created.
class FailZone : public ComponentOf<FailZone> {
 public:
  bool once = false;

  void Awake() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace bw::game
