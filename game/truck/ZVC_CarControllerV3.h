#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace bw::game {

// The truck's controller on the object tagged "Player". For now it holds what the level
// controller hands it: the pointing-hand hint that the over-heat warning shows and hides.
class ZVC_CarControllerV3 : public ComponentOf<ZVC_CarControllerV3> {
 public:
  Ref<GameObject> DikkatHandle;
};

}  // namespace bw::game
