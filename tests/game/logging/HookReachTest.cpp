/*
 * Checks the three answers HookReach gives for a distance and an angle, using one table of values
 * placed on and just beside each bound. A row builds its own HookReach and compares all three
 * answers, so a bound moved in one rule shows up without hiding the others.
 */
#include "game/logging/HookReach.h"

#include <gtest/gtest.h>

namespace bw::game {
namespace {

// The three sets of bounds at and around their edges: every bound is strict.
TEST(HookReach, EachRuleDrawsItsBoundsStrictly) {
  // The rules overlap but do not coincide. At 22 units ahead, for example, a tree would be
  // searchable (under 25) while its marker is lost (over 20) and the cable still holds (not over
  // 25). Nearness under 3 concerns the cable alone.
  struct Case {
    const char* name;
    float distance, angle;
    bool searchable, markerLost, cableLetsGo;
  } cases[] = {
      {"close ahead", 10, 0, true, false, false},
      {"just inside the search", 24.9f, 0, true, true, false},
      {"at the search's reach", 25, 0, false, true, false},
      {"just past the search and the cable", 25.1f, 0, false, true, true},
      {"at the marker's reach", 20, 0, true, false, false},
      {"just past the marker's reach", 20.1f, 0, true, true, false},
      {"just inside the facing", 10, 74.9f, true, false, false},
      {"at the facing's edge", 10, 75, false, false, false},
      {"just outside the facing", 10, 75.1f, false, true, true},
      {"just clear of the hook", 3, 0, true, false, false},
      {"too near the hook", 2.9f, 0, true, false, true},
  };
  for (const Case& c : cases) {
    const HookReach r{c.distance, c.angle};
    EXPECT_EQ(r.Searchable(), c.searchable) << c.name;
    EXPECT_EQ(r.MarkerLost(), c.markerLost) << c.name;
    EXPECT_EQ(r.CableLetsGo(), c.cableLetsGo) << c.name;
  }
}

}  // namespace
}  // namespace bw::game
