#pragma once

#include <cstdint>

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace bw {

// A world's service of type T, remembering per thread the last world it was looked up in: the
// lookups that come many times a substep (every wheel's ray, every trigger riding a body) skip
// the search through the world's services. A world is known by its address and its persistent
// scene's serial, which no later world reuses, so a world made where a dead one lived never gets
// the dead one's service. Null while the world has none (that answer is not remembered).
template <class T>
T* CachedService(World& world) {
  struct Last {
    const World* world = nullptr;
    std::uint64_t serial = 0;
    T* service = nullptr;
  };
  thread_local Last last;
  const std::uint64_t serial = world.persistentScene().serial();
  if (last.world == &world && last.serial == serial) return last.service;
  T* found = world.FindService<T>();
  if (found) last = {&world, serial, found};
  return found;
}

// The same, making the service on first use.
template <class T>
T& CachedOrAddedService(World& world) {
  if (T* kept = CachedService<T>(world)) return *kept;
  return world.FindOrAddService<T>();
}

}  // namespace bw
