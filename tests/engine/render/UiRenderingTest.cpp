#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/UiDrawList.h"
#include "engine/render/UiTextLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/OffscreenScene.h"

namespace bw::test {
namespace {

// Stands in for the font layer: a magenta box where each label goes, so its placement shows.
class BoxTextLayer : public UiTextLayer {
 public:
  explicit BoxTextLayer(std::vector<std::string>& seen) : seen_(seen) {}
  void AddText(const Text& text, const Rect& rect, UiDrawList& out) override {
    seen_.push_back(text.text);
    out.AddQuad(rect, {0, 0, 1, 1}, Color(1, 0, 1, 1), nullptr);
  }

 private:
  std::vector<std::string>& seen_;
};

// The default scaler fits the 1280 x 720 canvas to the 160-pixel width: 160 x 90 pixels,
// centred, so the canvas covers rows 15..104 of the window.
class UiRendering : public OffscreenScene {
 protected:
  GameObject& AddCanvas(int sortingOrder = 0) {
    GameObject& obj = (*world)->CreateGameObject("Canvas");
    obj.AddComponent<Canvas>().sortingOrder = sortingOrder;
    auto& rt = obj.AddComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    return obj;
  }
  // An element at a rectangle in canvas units, from the canvas's bottom left.
  GameObject& AddElement(GameObject& parent, Rect r) {
    GameObject& obj = (*world)->CreateGameObject("Element", &parent.transform());
    auto& rt = obj.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.sizeDelta = {r.width, r.height};
    rt.SetAnchoredPosition({r.x, r.y});
    return obj;
  }
  Image& AddPanel(GameObject& parent, Rect r, Color c) {
    Image& image = AddElement(parent, r).AddComponent<Image>();
    image.color = c;
    return image;
  }
  // The window pixel at a canvas point.
  static Rgb AtCanvas(const Texture& frame, float x, float y) {
    return At(frame, static_cast<int>(x / 8.f), kHeight - 1 - static_cast<int>(15.f + y / 8.f));
  }
};

TEST_F(UiRendering, PanelsDrawOverTheSceneInHierarchyAndSortingOrder) {
  AddCamera();
  AddCube({0, 0, 5}, Color::red());
  GameObject& back = AddCanvas(5);
  GameObject& front = AddCanvas(-1);
  AddPanel(back, {0, 0, 640, 720}, Color(0, 1, 0, 1));
  AddPanel(back, {0, 0, 320, 360}, Color(1, 1, 1, 1));    // later sibling: over the green
  AddPanel(front, {0, 0, 1280, 720}, Color(0, 0, 0, 1));  // lower sorting order: under both
  AddPanel(front, {0, 0, 1280, 720}, Color(1, 1, 0, 0.5f)).gameObject().SetActive(false);
  const Texture frame = Frame();
  EXPECT_TRUE(SameColour(AtCanvas(frame, 480, 500), {0, 255, 0}));
  EXPECT_TRUE(SameColour(AtCanvas(frame, 100, 100), {255, 255, 255}));
  EXPECT_TRUE(SameColour(AtCanvas(frame, 1000, 360), {0, 0, 0}));
  // Outside the canvas the scene shows: the letterbox rows above it are the camera's clear.
  EXPECT_TRUE(SameColour(At(frame, 80, 3), {0, 0, 255}));
}

TEST_F(UiRendering, AFilledBarShowsItsFillAndAnOutlineSurroundsIt) {
  GameObject& canvas = AddCanvas();
  Image& bar = AddPanel(canvas, {160, 160, 960, 400}, Color(0, 1, 0, 1));
  bar.type = Image::Type::Filled;
  bar.fillMethod = Image::FillMethod::Horizontal;
  bar.SetFillAmount(0.5f);
  auto& outline = bar.gameObject().AddComponent<Outline>();
  outline.effectColor = Color(1, 1, 1, 1);
  outline.effectDistance = {40, -40};
  const Texture frame = Frame();
  EXPECT_TRUE(SameColour(AtCanvas(frame, 400, 360), {0, 255, 0}));
  EXPECT_TRUE(SameColour(AtCanvas(frame, 900, 360), {0, 0, 0})) << "past the fill";
  EXPECT_TRUE(SameColour(AtCanvas(frame, 140, 360), {255, 255, 255})) << "the outline reaches past the edge";
  bar.SetFillAmount(1.f);
  EXPECT_TRUE(SameColour(AtCanvas(Frame(), 900, 360), {0, 255, 0}));
}

TEST_F(UiRendering, SpritesShowTheirPixelsTheRightWayUp) {
  GameObject& canvas = AddCanvas();
  // Two rows: red on top, blue below.
  auto sprite = std::make_shared<Texture>();
  sprite->width = 1;
  sprite->height = 2;
  sprite->rgba = {255, 0, 0, 255, 0, 0, 255, 255};
  AddPanel(canvas, {0, 0, 1280, 720}, Color::white()).sprite = sprite;
  const Texture frame = Frame();
  EXPECT_TRUE(SameColour(AtCanvas(frame, 640, 650), {255, 0, 0}));
  EXPECT_TRUE(SameColour(AtCanvas(frame, 640, 70), {0, 0, 255}));
}

TEST_F(UiRendering, LabelsGoToTheTextLayerInDrawingOrder) {
  GameObject& canvas = AddCanvas();
  AddPanel(canvas, {0, 0, 1280, 720}, Color(0, 1, 0, 1));
  AddElement(canvas, {640, 0, 640, 720}).AddComponent<Text>().text = "Total : 800";
  Text& hidden = AddElement(canvas, {0, 0, 640, 720}).AddComponent<Text>();
  hidden.text = "off";
  hidden.SetEnabled(false);

  // Without a text layer labels are simply not drawn.
  EXPECT_TRUE(SameColour(AtCanvas(Frame(), 960, 360), {0, 255, 0}));

  std::vector<std::string> seen;
  renderer().SetTextLayer(std::make_unique<BoxTextLayer>(seen));
  const Texture frame = Frame();
  EXPECT_EQ(seen, std::vector<std::string>{"Total : 800"});
  EXPECT_TRUE(SameColour(AtCanvas(frame, 960, 360), {255, 0, 255}));
  EXPECT_TRUE(SameColour(AtCanvas(frame, 320, 360), {0, 255, 0}));
}

}  // namespace
}  // namespace bw::test
