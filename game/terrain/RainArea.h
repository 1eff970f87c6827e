#pragma once

#include "engine/core/Component.h"

namespace bw::game {

// A stretch of road under rain: while the truck is inside, drops run over the screen.
class RainArea : public ComponentOf<RainArea> {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void SetRain(bool on);
};

}  // namespace bw::game
