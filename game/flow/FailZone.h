#pragma once

#include <string>

#include "engine/core/Component.h"

namespace bw::game {

// A place the truck must not reach: entering it fails the stage, once. Modelled as a visible
// box in the scene, it hides its renderer when created.
class FailZone : public ComponentOf<FailZone> {
 public:
  bool once = false;
  // Why the stage failed, as the failure panel names it.
  std::string caption = "Off the track";

  void Awake() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace bw::game
