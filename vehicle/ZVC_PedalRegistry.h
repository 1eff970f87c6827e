#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "vehicle/ZVC_SteeringWheel.h"
#include "vehicle/ZVC_UIController.h"

namespace bw {
class World;
}

namespace bw::vehicle {

// The world's enabled on-screen pedals and steering wheel, so a controller reads them without
// searching the scene every frame.
class ZVC_PedalRegistry {
 public:
  static ZVC_PedalRegistry& Instance(World& world);

  void Register(ZVC_UIController& pedal);
  void Unregister(const ZVC_UIController& pedal);
  // The first enabled pedal of that role, or null.
  ZVC_UIController* Find(ZVC_PedalRole role) const;

  void Register(ZVC_SteeringWheel& wheel);
  void Unregister(const ZVC_SteeringWheel& wheel);
  // The first enabled steering wheel, or null.
  ZVC_SteeringWheel* Wheel() const;

 private:
  std::vector<Ref<ZVC_UIController>> pedals_;
  std::vector<Ref<ZVC_SteeringWheel>> wheels_;
};

}  // namespace bw::vehicle
