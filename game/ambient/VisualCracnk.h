#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw::game {

class Hooker;

// The winch crank's visual: it slides back along its own z axis as the winch slider rises.
class VisualCracnk : public ComponentOf<VisualCracnk> {
 public:
  static constexpr float kTravel = 5.f;  // local units at full power

  Ref<Hooker> myh;

  void Start() override;
  void Update() override;
};

}  // namespace bw::game
