#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace bw::vehicle {

// Shows the on-screen steering control of the chosen steering method and hides the others: the
// wheel for the wheel, the left and right buttons for the buttons, neither for tilt. It follows
// the shared settings every frame, so a method chosen while a level runs shows in that frame.
class ZVC_SteeringControls : public ComponentOf<ZVC_SteeringControls> {
 public:
  Ref<GameObject> wheel;
  std::vector<Ref<GameObject>> buttons;

  void Start() override { Apply(); }
  void Update() override { Apply(); }

 private:
  void Apply();
};

}  // namespace bw::vehicle
