#include "vehicle/ZVC_PedalRegistry.h"

#include <algorithm>

#include "engine/core/PerWorld.h"

namespace bw::vehicle {

ZVC_PedalRegistry& ZVC_PedalRegistry::Instance(World& world) { return PerWorld<ZVC_PedalRegistry>::Of(world); }

void ZVC_PedalRegistry::Register(ZVC_UIController& pedal) {
  std::erase_if(pedals_, [](const auto& p) { return !p; });
  if (std::find(pedals_.begin(), pedals_.end(), &pedal) == pedals_.end()) pedals_.emplace_back(&pedal);
}

void ZVC_PedalRegistry::Unregister(const ZVC_UIController& pedal) {
  std::erase_if(pedals_, [&](const auto& p) { return !p || p.get() == &pedal; });
}

ZVC_UIController* ZVC_PedalRegistry::Find(ZVC_PedalRole role) const {
  for (const auto& p : pedals_)
    if (p && p->role == role && p->isActiveAndEnabled()) return p.get();
  return nullptr;
}

}  // namespace bw::vehicle
