#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/CanvasFit.h"
#include "engine/render/ImageGeometry.h"
#include "engine/render/UiCanvasBuilder.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace bw::test {
namespace {

float Area(const UiDrawList& list) {
  float area = 0;
  const auto& v = list.vertices();
  for (size_t i = 0; i + 2 < v.size(); i += 3) {
    const Vector2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

class ImageGeometryTest : public testing::Test {
 protected:
  UiDrawList Fill(Image::FillMethod method, int origin, float amount) {
    image.type = Image::Type::Filled;
    image.fillMethod = method;
    image.fillOrigin = origin;
    image.SetFillAmount(amount);
    UiDrawList list;
    ImageGeometry::AddImage(image, rect, Color::white(), list);
    return list;
  }
  TestWorld world;
  Image& image = world->CreateGameObject("gauge").AddComponent<Image>();
  const Rect rect{100, 50, 200, 80};
};

TEST_F(ImageGeometryTest, FilledImagesCoverTheirFillOfTheRectangle) {
  using M = Image::FillMethod;
  struct Case {
    M method;
    int origin;
    float fill;
  } cases[] = {
      {M::Horizontal, 0, 0.3f}, {M::Horizontal, 1, 0.3f}, {M::Vertical, 0, 0.6f},   {M::Vertical, 1, 0.6f},
      {M::Radial360, 0, 0.25f}, {M::Radial360, 1, 0.5f},  {M::Radial360, 2, 0.75f}, {M::Radial360, 3, 0.125f},
      {M::Horizontal, 0, 0.f},  {M::Radial360, 0, 0.f},   {M::Radial360, 2, 1.f},
  };
  // The radial fills are at whole eighths, where the swept area is exactly the fill.
  for (const Case& c : cases)
    EXPECT_NEAR(Area(Fill(c.method, c.origin, c.fill)), c.fill * rect.width * rect.height, 1.f)
        << static_cast<int>(c.method) << " origin " << c.origin << " fill " << c.fill;
}

TEST_F(ImageGeometryTest, FillsGrowFromTheirOriginEdge) {
  const float cx = rect.x + rect.width / 2, cy = rect.y + rect.height / 2;
  auto all = [](const UiDrawList& list, auto inside) {
    for (const UiVertex& v : list.vertices())
      if (!inside(v)) return false;
    return !list.vertices().empty();
  };
  EXPECT_TRUE(all(Fill(Image::FillMethod::Horizontal, 1, 0.25f), [&](const UiVertex& v) {
    return v.position.x >= rect.x + 150 - 1e-3f && v.uv.x >= 0.75f - 1e-6f;
  })) << "from the right edge, showing the right of the sprite";
  EXPECT_TRUE(all(Fill(Image::FillMethod::Vertical, 1, 0.5f), [&](const UiVertex& v) {
    return v.position.y >= cy - 1e-3f;
  })) << "from the top";
  // Clockwise from the bottom, a quarter turn sweeps the bottom-left quarter.
  EXPECT_TRUE(all(Fill(Image::FillMethod::Radial360, 0, 0.25f), [&](const UiVertex& v) {
    return v.position.x <= cx + 1e-3f && v.position.y <= cy + 1e-3f;
  }));
  // Clockwise from the right, a quarter turn sweeps the bottom-right quarter.
  EXPECT_TRUE(all(Fill(Image::FillMethod::Radial360, 1, 0.25f), [&](const UiVertex& v) {
    return v.position.x >= cx - 1e-3f && v.position.y <= cy + 1e-3f;
  }));
}

TEST_F(ImageGeometryTest, TexturesBatchTogetherUntilTheTextureChanges) {
  auto sprite = std::make_shared<Texture>();
  RawImage& raw = world->CreateGameObject("map").AddComponent<RawImage>();
  raw.texture = sprite;
  raw.uvRect = {0.25f, 0.5f, 0.5f, 0.25f};
  UiDrawList list;
  ImageGeometry::AddImage(image, rect, Color::red(), list);
  ImageGeometry::AddImage(image, rect, Color::white(), list);
  ImageGeometry::AddRawImage(raw, rect, Color::white(), list);
  ImageGeometry::AddImage(image, rect, Color::white(), list);
  ASSERT_EQ(list.batches().size(), 3u);
  EXPECT_EQ(list.batches()[0].vertexCount, 12);
  EXPECT_EQ(list.batches()[1].texture, sprite);
  EXPECT_EQ(list.vertices()[0].color, Color::red());
  // The raw image shows just its part of the texture.
  float minU = 1, maxV = 0;
  for (int i = 12; i < 18; ++i) {
    minU = std::min(minU, list.vertices()[static_cast<size_t>(i)].uv.x);
    maxV = std::max(maxV, list.vertices()[static_cast<size_t>(i)].uv.y);
  }
  EXPECT_FLOAT_EQ(minU, 0.25f);
  EXPECT_FLOAT_EQ(maxV, 0.75f);
}

// A quarter turn about the screen's normal stands a wide image upright about its pivot, whether
// the turn is the element's own or its parent's; the canvas's own turn does not count.
TEST(UiCanvasBuilderTest, TurnedElementsAreDrawnTurnedAboutTheirPivot) {
  for (bool turnParent : {false, true}) {
    TestWorld world;
    GameObject& canvasObj = world->CreateGameObject("Canvas");
    canvasObj.AddComponent<RectTransform>();
    auto& canvas = canvasObj.AddComponent<Canvas>();
    canvasObj.transform().SetEulerAngles({0, 0, 30});
    GameObject& holder = world->CreateGameObject("Holder", &canvasObj.transform());
    holder.AddComponent<RectTransform>().sizeDelta = {10, 10};
    GameObject& bar = world->CreateGameObject("Bar", &holder.transform());
    auto& rect = bar.AddComponent<RectTransform>();
    rect.sizeDelta = {200, 40};
    rect.SetAnchoredPosition({0, 0});
    bar.AddComponent<Image>();
    (turnParent ? holder : bar).transform().SetLocalEulerAngles({0, 0, 90});

    UiDrawList list;
    UiCanvasBuilder::Build(canvas, list, nullptr);
    ASSERT_EQ(list.vertices().size(), 6u);
    Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const UiVertex& v : list.vertices()) {
      lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
      hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    EXPECT_NEAR(hi.x - lo.x, 40.f, 0.01f) << turnParent;
    EXPECT_NEAR(hi.y - lo.y, 200.f, 0.01f) << turnParent;
    // Centred on the canvas's middle either way.
    EXPECT_NEAR((lo.x + hi.x) / 2, 640.f, 0.01f);
    EXPECT_NEAR((lo.y + hi.y) / 2, 360.f, 0.01f);
  }
}

TEST(CanvasFit, WindowPixelsMapToCanvasUnitsThroughTheScaler) {
  TestWorld world;
  GameObject& obj = world->CreateGameObject("canvas");
  Canvas& canvas = obj.AddComponent<Canvas>();
  CanvasScaler& scaler = obj.AddComponent<CanvasScaler>();
  struct Case {
    Vector2 screen;
    float match;
    Vector2 pixel;   // from the window's top left
    Vector2 canvas;  // from the canvas's bottom left
  } cases[] = {
      {{1280, 720}, 0, {0, 0}, {0, 720}},
      {{1280, 720}, 0, {640, 360}, {640, 360}},
      {{2560, 1440}, 0, {2560, 1440}, {1280, 0}},
      // Twice as wide, matched to the width: the canvas is 1.5 times larger and hangs over
      // the top and bottom of the window by equal amounts.
      {{1920, 720}, 0, {0, 0}, {0, 600}},
      {{1920, 720}, 0, {960, 360}, {640, 360}},
      // Matched to the height instead: it fits the height and leaves bars at the sides.
      {{1920, 720}, 1, {320, 720}, {0, 0}},
  };
  for (const Case& c : cases) {
    scaler.matchWidthOrHeight = c.match;
    const CanvasFit fit = CanvasFit::For(canvas, c.screen);
    const Vector2 got = fit.WindowToCanvas(c.pixel);
    EXPECT_NEAR(got.x, c.canvas.x, 1e-3f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    EXPECT_NEAR(got.y, c.canvas.y, 1e-3f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    const Vector2 back = fit.CanvasToScreen(got);
    EXPECT_NEAR(back.x, c.pixel.x, 1e-3f);
    EXPECT_NEAR(back.y, c.screen.y - c.pixel.y, 1e-3f);
  }
  // Pointers map through the topmost canvas; without one, through a default canvas.
  scaler.matchWidthOrHeight = 0;
  EXPECT_FLOAT_EQ(CanvasFit::ForPointers(*world, {1920, 720}).scale(), 1.5f);
  TestWorld empty;
  EXPECT_FLOAT_EQ(CanvasFit::ForPointers(*empty, {640, 360}).scale(), 0.5f);
}

}  // namespace
}  // namespace bw::test
