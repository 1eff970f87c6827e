#pragma once

#include "engine/core/ServiceCache.h"
#include "engine/core/World.h"

namespace bw {

// One T per World, kept as a world service. What game code would keep in static fields (shared
// settings, singletons' instances, static counters) lives here instead, so two worlds in one
// process never see each other's.
template <class T>
class PerWorld final : public WorldService {
 public:
  static T& Of(World& world) { return CachedOrAddedService<PerWorld<T>>(world).value; }

  T value;
};

}  // namespace bw
