#pragma once

#include "engine/core/Component.h"

namespace bw::game {

// At the start of a level, takes the truck (tagged "Player") out from under whatever it was
// placed beneath, to the top of the scene, where it stands exactly as before.
class CarFreer : public ComponentOf<CarFreer> {
 public:
  void Start() override;
};

}  // namespace bw::game
