/*
 * Checks a route's settings in turn and reports the first problem found.
 */
#include "game/flow/StageRoute.h"

namespace bw::game {

std::string StageRoute::Problem() const {
  if (waypoints.empty()) return "the route has no waypoints";
  // Negated so that NaN is refused as well.
  if (!(speed > 0.f)) return "the route's speed must be above 0 km/h";
  if (coolHeat < 0.f) return "the route's coolHeat must not be negative";
  return {};
}

}  // namespace bw::game
