#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "vehicle/ZVC_UIController.h"

namespace bw {
class World;
}

namespace bw::vehicle {

// The world's enabled on-screen pedals, so a controller reads them by role without searching
// the scene every frame.
class ZVC_PedalRegistry {
 public:
  static ZVC_PedalRegistry& Instance(World& world);

  void Register(ZVC_UIController& pedal);
  void Unregister(const ZVC_UIController& pedal);
  // The first enabled pedal of that role, or null.
  ZVC_UIController* Find(ZVC_PedalRole role) const;

 private:
  std::vector<Ref<ZVC_UIController>> pedals_;
};

}  // namespace bw::vehicle
