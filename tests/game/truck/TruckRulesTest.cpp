/*
 * Checks four truck rules against tables of cases: heat gained and lost per step, what a quality
 * level switches, which sound an object's name selects, and when lying on its side counts as a
 * failure. Each test loops over its own table and streams the case's inputs into the assertion, so
 * a failing row can be identified. The heat and roll-over tests pass in their own time steps, so
 * no world or frame loop is needed.
 */
#include <gtest/gtest.h>

#include "game/truck/EngineHeat.h"
#include "game/truck/ImpactSound.h"
#include "game/truck/QualityProfile.h"
#include "game/truck/RollOverMonitor.h"

namespace bw::game {
namespace {

TEST(EngineHeatStep, HeatsWithThrottleCoolsOnlyAtParkAndNeverGoesNegative) {
  struct Case {
    float heat, throttle, heater;
    bool park;
    float after;  // after one second in 0.02 s steps
  } cases[] = {
      {0, 1, 1, false, 1},      // normal mode, full throttle
      {0, 1, 4, false, 4},      // heavy mode
      {0, 0.5f, 4, false, 2},   // half throttle
      {100, 0, 4, false, 100},  // no throttle: no change, no cooling off P
      {100, 1, 4, true, 64},    // at P the heat falls even under throttle: +4 -40
      {10, 0, 1, true, 0},      // clamped at 0
  };
  for (const Case& c : cases) {
    float heat = c.heat;
    // Fifty steps of 0.02 s make up the second; rounding adds up over them, hence the tolerance
    // below.
    for (int i = 0; i < 50; ++i) heat = EngineHeat::Step(heat, 0.02f, c.throttle, c.heater, c.park, EngineHeat::kParkCooling);
    EXPECT_NEAR(heat, c.after, 1e-3f) << c.heat << " " << c.throttle << " " << c.heater << " " << c.park;
  }
}

TEST(QualityLevels, SwitchParticlesDriverAndDistances) {
  struct Case {
    int level;
    bool noParticles, showDriver;
    float farClip, fogEnd;
  } cases[] = {{0, true, false, 20, 18}, {1, true, true, 30, 28}, {2, false, true, 30, 28},
               {3, false, true, 35, 33}, {7, false, true, 35, 33}, {-1, false, true, 35, 33}};
  // Levels 7 and -1 lie outside 0 to 3 and must give the same profile as level 3.
  for (const Case& c : cases) {
    QualityProfile p = QualityProfile::ForLevel(c.level);
    EXPECT_EQ(p.noParticles, c.noParticles) << c.level;
    EXPECT_EQ(p.showDriver, c.showDriver) << c.level;
    EXPECT_EQ(p.farClip, c.farClip) << c.level;
    EXPECT_EQ(p.fogEnd, c.fogEnd) << c.level;
  }
}

TEST(ImpactSounds, NamesChooseWoodStoneOrCrashCaseSensitively) {
  struct Case {
    const char* name;
    ImpactSound sound;
  } cases[] = {{"pine_tree_03", ImpactSound::Wood}, {"trunkPile", ImpactSound::Wood}, {"woodshed", ImpactSound::Wood},
               {"logstack", ImpactSound::Wood},     {"big stone", ImpactSound::Stone}, {"rock_2", ImpactSound::Stone},
               {"Tree", ImpactSound::Crash},        {"Rock", ImpactSound::Crash},      {"fence", ImpactSound::Crash},
               {"stonewood", ImpactSound::Wood}};  // wood is looked for first
  for (const Case& c : cases) EXPECT_EQ(ClassifyImpact(c.name), c.sound) << c.name;
}

TEST(RollOver, FailsAfterThreeSecondsOnItsSideInTotalBelowWalkingSpeed) {
  struct Case {
    // The limits themselves do not fail: 4.9 counts but 5 does not, and a roll of exactly 60 or
    // 300 is still accepted.
    float speed, roll;
    bool kinematic, autoReset;
    bool fails;  // within 4 s
  } cases[] = {{0, 90, false, true, true},   {4.9f, 270, false, true, true}, {5, 90, false, true, false},
               {0, 60, false, true, false},  {0, 300, false, true, false},   {0, 180, true, true, false},
               {0, 180, false, false, false}, {0, 0, false, true, false}};
  for (const Case& c : cases) {
    RollOverMonitor m;
    bool failed = false;
    // 240 frames of 1/60 s give 4 s; |= keeps the true that Update returns only in the reporting
    // frame.
    for (int i = 0; i < 240; ++i) failed |= m.Update(1.f / 60, c.speed, c.kinematic, c.autoReset, c.roll);
    EXPECT_EQ(failed, c.fails) << c.speed << " " << c.roll;
  }

  // Separate moments on the side add up, and the timer restarts after reporting.
  RollOverMonitor m;
  int reports = 0;
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 60; ++i) reports += m.Update(1.f / 60, 0, false, true, 90);   // 1 s on its side
    for (int i = 0; i < 60; ++i) reports += m.Update(1.f / 60, 0, false, true, 0);    // 1 s upright
  }
  EXPECT_EQ(reports, 1);
  // Four seconds on the side less the three used up by the report leave about 1 s; the tolerance
  // of three frames absorbs rounding that shifts the report by a frame.
  EXPECT_NEAR(m.timer(), 1.f, 0.05f);
}

}  // namespace
}  // namespace bw::game
