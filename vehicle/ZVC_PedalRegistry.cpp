/*
 * Keeps two per-world lists, one of pedals and one of steering wheels, which controls join and
 * leave through Register and Unregister. Both lists share the same add and remove helpers. Lookups
 * walk them in registration order, so the earliest match wins.
 */
#include "vehicle/ZVC_PedalRegistry.h"

#include <algorithm>

#include "engine/core/PerWorld.h"

namespace bw::vehicle {

namespace {

template <class T>
void Add(std::vector<Ref<T>>& list, T& control) {
  // Clearing empty references here stops them piling up, and the search that follows makes a
  // second registration of the same control a no-op.
  std::erase_if(list, [](const auto& c) { return !c; });
  if (std::find(list.begin(), list.end(), &control) == list.end()) list.emplace_back(&control);
}

template <class T>
void Remove(std::vector<Ref<T>>& list, const T& control) {
  std::erase_if(list, [&](const auto& c) { return !c || c.get() == &control; });
}

}  // namespace

ZVC_PedalRegistry& ZVC_PedalRegistry::Instance(World& world) { return PerWorld<ZVC_PedalRegistry>::Of(world); }

void ZVC_PedalRegistry::Register(ZVC_UIController& pedal) { Add(pedals_, pedal); }

void ZVC_PedalRegistry::Unregister(const ZVC_UIController& pedal) { Remove(pedals_, pedal); }

void ZVC_PedalRegistry::Register(ZVC_SteeringWheel& wheel) { Add(wheels_, wheel); }

void ZVC_PedalRegistry::Unregister(const ZVC_SteeringWheel& wheel) { Remove(wheels_, wheel); }

ZVC_SteeringWheel* ZVC_PedalRegistry::Wheel() const {
  for (const auto& w : wheels_)
    if (w && w->isActiveAndEnabled()) return w.get();
  return nullptr;
}

ZVC_UIController* ZVC_PedalRegistry::Find(ZVC_PedalRole role) const {
  // The enabled check is repeated at lookup, so a listed control that is inactive at that moment
  // is passed over.
  for (const auto& p : pedals_)
    if (p && p->role == role && p->isActiveAndEnabled()) return p.get();
  return nullptr;
}

}  // namespace bw::vehicle
