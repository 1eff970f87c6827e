/*
 * Pins down the fog curve, the quality levels and the rule that each world keeps its own copy of
 * both settings. Tests reach the settings through Of(), which hands back the same object for the
 * same world, so a reference taken once stays current as values change.
 */
#include <gtest/gtest.h>

#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "tests/support/TestWorld.h"

namespace bw::test {
namespace {

TEST(RenderSettings, LinearFogFromStartToEndDistance) {
  TestWorld world;
  RenderSettings& s = RenderSettings::Of(*world);
  s.fogStartDistance = 20.f;
  s.fogEndDistance = 120.f;
  EXPECT_EQ(s.FogFactor(500.f), 1.f) << "fog off leaves every distance clear";
  s.fog = true;
  struct Case {
    float distance, factor;
  } cases[] = {{0, 1}, {20, 1}, {70, 0.5f}, {95, 0.25f}, {120, 0}, {1000, 0}};
  // Inside the band the factor is (end - distance) / (end - start): at 95 that is (120 - 95) / 100
  // = 0.25. Outside it stays at 1 or 0.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(s.FogFactor(c.distance), c.factor) << c.distance;
  s.fogStartDistance = s.fogEndDistance = 50.f;
  EXPECT_EQ(s.FogFactor(49.f), 1.f) << "a zero-width band is a sharp wall, not a division by zero";
  EXPECT_EQ(s.FogFactor(51.f), 0.f);
}

TEST(RenderSettings, EachWorldHasItsOwn) {
  TestWorld a, b;
  RenderSettings::Of(*a).fog = true;
  RenderSettings::Of(*a).fogColor = Color::red();
  EXPECT_TRUE(RenderSettings::Of(*a).fog);
  EXPECT_EQ(&RenderSettings::Of(*a), &RenderSettings::Of(*a));
  EXPECT_FALSE(RenderSettings::Of(*b).fog);
  QualitySettings::Of(*a).SetLevel(0);
  QualitySettings::Of(*a).particles = false;
  // Level 2 is what an untouched world starts with, so the change to world `a` has not leaked.
  EXPECT_EQ(QualitySettings::Of(*b).level(), 2);
  EXPECT_TRUE(QualitySettings::Of(*b).particles);
}

TEST(QualitySettings, LevelsAreClampedAndShadowsStartAtTwo) {
  TestWorld world;
  QualitySettings& q = QualitySettings::Of(*world);
  struct Case {
    int set, level;
    bool shadows;
  } cases[] = {{-5, 0, false}, {0, 0, false}, {1, 1, false}, {2, 2, true}, {3, 3, true}, {9, 3, true}};
  // Out-of-range levels go to the nearest end, -5 to 0 and 9 to 3. Map size and shadow distance
  // must agree with shadows(), both being above zero exactly when shadows are on.
  for (const Case& c : cases) {
    q.SetLevel(c.set);
    EXPECT_EQ(q.level(), c.level) << c.set;
    EXPECT_EQ(q.shadows(), c.shadows) << c.set;
    EXPECT_EQ(q.shadowMapSize() > 0, c.shadows) << c.set;
    EXPECT_EQ(q.shadowDistance() > 0, c.shadows) << c.set;
  }
  q.SetLevel(2);
  const int medium = q.shadowMapSize();
  q.SetLevel(3);
  EXPECT_GT(q.shadowMapSize(), medium);
}

}  // namespace
}  // namespace bw::test
