/*
 * Compares CanvasScaler::ScaleFactor with worked-out values for a reference resolution of 1280 x
 * 720; each row gives a screen size, a match weight from width (0) to height (1) and the expected
 * factor.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/World.h"

namespace bw {
namespace {

struct ScaleCase {
  const char* name;
  Vector2 screen;
  float match;
  float expected;
};
void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

class CanvasScalerTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScalerTest, ScaleFactorBlendsWidthAndHeightInLogSpace) {
  World world({.echoLog = false, .captureLog = true});
  auto& scaler = world.CreateGameObject("Canvas").AddComponent<CanvasScaler>();
  scaler.referenceResolution = {1280, 720};
  scaler.matchWidthOrHeight = GetParam().match;
  EXPECT_NEAR(scaler.ScaleFactor(GetParam().screen), GetParam().expected, 1e-5f);
}

// Base 2 logs make the rows easy to follow. For 640 x 1440 the ratios to the reference are 1/2 and
// 2, with logs -1 and 1, so halfway gives 0 and a factor of 1. A match of 3 counts as 1, and a
// zero-sized screen, which has no finite logarithm, gives 1.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasScalerTest,
                         testing::Values(ScaleCase{"Reference", {1280, 720}, 0.3f, 1},
                                         ScaleCase{"DoubleBoth", {2560, 1440}, 0.7f, 2},
                                         ScaleCase{"WideFollowsWidth", {2560, 720}, 0, 2},
                                         ScaleCase{"WideFollowsHeight", {2560, 720}, 1, 1},
                                         // Linear blending would give 1.5 here.
                                         ScaleCase{"WideHalfway", {2560, 720}, 0.5f, std::sqrt(2.f)},
                                         ScaleCase{"OppositeRatiosCancel", {640, 1440}, 0.5f, 1},
                                         ScaleCase{"MatchAboveOneIsHeight", {2560, 720}, 3, 1},
                                         ScaleCase{"MinimisedWindow", {0, 0}, 0.5f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw
