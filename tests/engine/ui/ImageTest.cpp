/*
 * Checks that Image::SetFillAmount limits its input to the range 0 to 1, infinities included, by
 * setting one value on a fresh image and reading it back.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/engine/ui/UiTestScene.h"

namespace bw {
namespace {

struct FillCase {
  float input;
  float expected;
};

class ImageFillTest : public testing::TestWithParam<FillCase> {};

TEST_P(ImageFillTest, FillAmountStaysWithinZeroAndOne) {
  test::UiTestScene scene;
  auto& image = scene.AddElement(scene.canvas, "FuelGauge", {0, 0, 100, 20}).AddComponent<Image>();
  image.SetFillAmount(GetParam().input);
  EXPECT_EQ(image.fillAmount(), GetParam().expected);
}

constexpr float kInf = std::numeric_limits<float>::infinity();

// NaN compares false with both limits, so a plain comparison clamp could let it through; here it
// has to come out as 0.
INSTANTIATE_TEST_SUITE_P(Cases, ImageFillTest,
                         testing::Values(FillCase{0.25f, 0.25f}, FillCase{-0.5f, 0}, FillCase{1.5f, 1},
                                         FillCase{std::numeric_limits<float>::quiet_NaN(), 0},
                                         FillCase{kInf, 1}, FillCase{-kInf, 0}));

}  // namespace
}  // namespace bw
