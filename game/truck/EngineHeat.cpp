/*
 * Advances the heat by one time step: heating first, then cooling when parked, with the floor at 0
 * applied last.
 */
#include "game/truck/EngineHeat.h"

#include <algorithm>

namespace bw::game {

float EngineHeat::Step(float heat, float dt, float throttle, float heater, bool park, float cooling) {
  heat += dt * throttle * heater;
  if (park) heat -= dt * cooling;
  return std::max(heat, 0.f);
}

}  // namespace bw::game
