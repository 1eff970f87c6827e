#include <gtest/gtest.h>

#include "game/common/OneDecimal.h"
#include "game/common/PingPong.h"

namespace bw::game {
namespace {

TEST(PingPong, RisesToLengthAndFallsBackWithPeriodTwiceTheLength) {
  struct Case {
    float t, length, expected;
  } cases[] = {
      {0.f, 0.3f, 0.f},   {0.15f, 0.3f, 0.15f}, {0.3f, 0.3f, 0.3f}, {0.45f, 0.3f, 0.15f},
      {0.6f, 0.3f, 0.f},  {0.75f, 0.3f, 0.15f},  // the second period repeats the first
      {100.1f, 1.f, 0.1f},                       // far along: no drift from the modulo
      {-0.25f, 1.f, 0.25f},                      // negative time continues the same wave
      {0.1f, -0.3f, -0.1f}, {0.3f, -0.3f, -0.3f},  // a mirrored length swings to the negative side
      {5.f, 0.f, 0.f},
  };
  for (const Case& c : cases) EXPECT_NEAR(PingPong(c.t, c.length), c.expected, 1e-4f) << c.t << " " << c.length;
}

TEST(OneDecimal, OneDecimalNoLeadingZeroHalvesAwayFromZero) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {0.5f, ".5"},    {4.f, "4.0"},     {0.f, ".0"},     {1.f, "1.0"},   {0.04f, ".0"},
      {0.05f, ".1"},   {0.45f, ".5"},    {0.25f, ".3"},   {0.35f, ".4"},  {2.96f, "3.0"},
      {9.95f, "10.0"}, {99.96f, "100.0"}, {12.34f, "12.3"}, {-0.5f, "-.5"}, {-0.04f, ".0"},
      {1234567.f, "1234567.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(OneDecimal(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace bw::game
