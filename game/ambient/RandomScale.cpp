/*
 * Picks one random uniform scale at start, from a range narrowed by distance from the world
 * origin.
 */
#include "game/ambient/RandomScale.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace bw::game {

Vector2 RandomScale::RangeAt(Vector2 range, float distance) {
  // At 750, an upper end of 10 becomes 0.5 * 0.5 * 10 = 2.5.
  if (distance < kFullRangeDistance) range.y = distance / kFullRangeDistance * 0.5f * range.y;
  return range;
}

void RandomScale::Start() {
  cDistance = transform().position().magnitude();
  Random_range = RangeAt(Random_range, cDistance);
  rScale = world().random().Range(Random_range.x, Random_range.y);
  transform().SetLocalScale({rScale, rScale, rScale});
}

}  // namespace bw::game
