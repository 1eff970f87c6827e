/*
 * Checks how RectTransform turns anchors, pivot, offset and size into a rectangle in canvas
 * pixels, with the origin at the lower left. A table covers single elements directly under the
 * canvas; separate tests cover nesting, a canvas inside a canvas, and the effect of moving or
 * scaling the transform.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Canvas.h"
#include "tests/engine/ui/UiTestScene.h"

namespace bw {
namespace {

constexpr Vector2 kCanvas = test::UiTestScene::kCanvasSize;  // 1000 x 500

struct LayoutCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;
};
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class RectLayoutTest : public testing::TestWithParam<LayoutCase>, protected test::UiTestScene {};

TEST_P(RectLayoutTest, RectInCanvasPixels) {
  const LayoutCase& c = GetParam();
  auto& rt = world.CreateGameObject("Element", &canvas.transform()).AddComponent<RectTransform>();
  rt.anchorMin = c.anchorMin;
  rt.anchorMax = c.anchorMax;
  rt.pivot = c.pivot;
  rt.sizeDelta = c.sizeDelta;
  // Set last, because the position is measured from a point that the anchors and the pivot define.
  rt.SetAnchoredPosition(c.anchoredPosition);
  EXPECT_NEAR(rt.anchoredPosition().x, c.anchoredPosition.x, 1e-3f);
  EXPECT_NEAR(rt.anchoredPosition().y, c.anchoredPosition.y, 1e-3f);
  EXPECT_EQ(rt.ScreenRect(kCanvas), c.expected);
}

// The size is the anchors' span plus sizeDelta: StretchWithMargins gives 1000 - 20 = 980 by 500 -
// 40 = 460. For PartialStretchOffset the anchors span x 250 to 750 and y 0 to 250; pivot (0, 1)
// picks (250, 250), the offset moves it to (260, 255), and a height of 250 below that gives y 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayoutTest,
    testing::Values(
        LayoutCase{"CentredOnCentre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {450, 225, 100, 50}},
        LayoutCase{"PivotAtCorner", {.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {100, 50}, {500, 250, 100, 50}},
        LayoutCase{"PivotTopRightWithOffset", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {890, 430, 100, 50}},
        LayoutCase{"StretchWithMargins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {10, 20, 980, 460}},
        LayoutCase{"TopBar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 80}, {0, 420, 1000, 80}},
        // The anchor point is the anchors' rectangle lerped by the pivot, then offset.
        LayoutCase{"PartialStretchOffset", {.25f, 0}, {.75f, .5f}, {0, 1}, {10, 5}, {0, 0}, {260, 5, 500, 250}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransformTest, NestedElementsLayOutInTheNearestRectAncestor) {
  test::UiTestScene scene;
  // The root canvas covers the whole canvas whatever its own fields say.
  auto& canvasRect = *scene.canvas.GetComponent<RectTransform>();
  canvasRect.sizeDelta = {-300, 7};
  EXPECT_EQ(canvasRect.ScreenRect(kCanvas), (Rect{0, 0, 1000, 500}));

  GameObject& panel = scene.AddElement(scene.canvas, "Panel", {100, 100, 200, 100});
  GameObject& plain = scene.world.CreateGameObject("Group", &panel.transform());  // no RectTransform
  auto& right = scene.world.CreateGameObject("RightHalf", &plain.transform()).AddComponent<RectTransform>();
  // The expected right half, x 200 to 300, is measured on the panel's rect: the plain Group in
  // between has none and is skipped.
  right.anchorMin = {.5f, 0};
  right.anchorMax = {1, 1};
  right.sizeDelta = {0, 0};
  right.SetAnchoredPosition({0, 0});
  EXPECT_EQ(right.ScreenRect(kCanvas), (Rect{200, 100, 100, 100}));

  // A canvas nested in another lays out like any element.
  auto& inner = scene.AddElement(panel, "Inner", {10, 10, 50, 50}).AddComponent<Canvas>();
  EXPECT_EQ(inner.GetComponent<RectTransform>()->ScreenRect(kCanvas), (Rect{110, 110, 50, 50}));
  // CanvasRect takes no size argument, yet must agree with ScreenRect given the canvas size.
  EXPECT_EQ(right.CanvasRect(), right.ScreenRect(kCanvas));
}

TEST(RectTransformTest, MovingOrScalingTheTransformMovesAndScalesTheDrawnRect) {
  test::UiTestScene scene;
  GameObject& panel = scene.AddElement(scene.canvas, "Panel", {100, 100, 200, 100});
  GameObject& hint = scene.AddElement(panel, "Hint", {0, 0, 10, 10});
  Vector3 before = hint.transform().position();
  hint.transform().SetPosition(before + Vector3{30, -20, 0});
  EXPECT_EQ(hint.GetComponent<RectTransform>()->ScreenRect(kCanvas), (Rect{130, 80, 10, 10}));
  // A move made on the transform can be read back as an anchored position: the panel's corner
  // (100, 100) plus (30, -20) gives the (130, 80) checked above.
  EXPECT_EQ(hint.GetComponent<RectTransform>()->anchoredPosition(), (Vector2{30, -20}));
  hint.transform().SetLocalScale({2, 3, 1});
  // Scaled about the pivot, here the lower-left corner.
  EXPECT_EQ(hint.GetComponent<RectTransform>()->ScreenRect(kCanvas), (Rect{130, 80, 20, 30}));
}

}  // namespace
}  // namespace bw
