/*
 * Draws real labels offscreen and judges them by where their pixels land. AddLabel builds a canvas
 * with one label, the test adjusts its fields, Frame renders the world, and FindInk boils the
 * picture down to a pixel count and a bounding box to hold against the label's rect. Whatever is
 * active in the world shows up in the same frame, so a label has to be removed before the next one
 * is measured. Limits carry a few pixels of tolerance, as glyph shapes come from a real font.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/TextLayer.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/OffscreenScene.h"

namespace bw::test {
namespace {

// Hands the renderer's calls on to a layer the test keeps a share of, to ask it about fonts.
class SharedTextLayer : public UiTextLayer {
 public:
  // The renderer takes its text layer as a unique_ptr, so it owns just this wrapper while the
  // TextLayer behind it stays shared with the fixture.
  explicit SharedTextLayer(std::shared_ptr<TextLayer> layer) : layer_(std::move(layer)) {}
  void AddText(const Text& text, const Rect& rect, UiDrawList& out) override {
    layer_->AddText(text, rect, out);
  }

 private:
  std::shared_ptr<TextLayer> layer_;
};

// Where the drawn pixels are, in window pixels from the bottom left (canvas units on a canvas of
// the window's size). Bounds are inclusive.
struct Ink {
  int count = 0;
  // The bounds start crossed over, so the first pixel found sets all four.
  int left = INT_MAX, right = INT_MIN, bottom = INT_MAX, top = INT_MIN;
  // Both bounds are lit rows, hence the + 1: top and bottom at 20 make a height of 1. Meaningful
  // once count is above 0.
  int height() const { return top - bottom + 1; }
  int width() const { return right - left + 1; }
  // Empty ink is not inside anything, so a blank frame cannot pass. For x 10, width 140 and slack
  // 1 the ink may span 9 to 150.
  bool Inside(const Rect& r, int slack) const {
    return count > 0 && left >= r.x - slack && right <= r.x + r.width - 1 + slack && bottom >= r.y - slack &&
           top <= r.y + r.height - 1 + slack;
  }
};

// Goes by the brightest channel, so a pure red or green pixel counts as much as a white one, while
// dim edge pixels count as background.
bool Lit(Rgb c) { return std::max({c.r, c.g, c.b}) > 60; }

// Labels on a black window (no camera), each on a canvas of its own.
class TextRendering : public OffscreenScene {
 protected:
  void SetUp() override {
    OffscreenScene::SetUp();
    // A skip in the base SetUp returns from that function alone; without this check the lines
    // below would go on to use a world and renderer that may not be there.
    if (IsSkipped()) return;
    layer = std::make_shared<TextLayer>(**world);
    renderer().SetTextLayer(std::make_unique<SharedTextLayer>(layer));
  }
  void TearDown() override {
    // The layer was built on the world, so the fixture's share is let go before the base teardown.
    layer.reset();
    OffscreenScene::TearDown();
  }

  // A label at a rect in canvas units from the bottom left, on a canvas laid out at `canvasSize`
  // and scaled to the window's width (1 for the default).
  Text& AddLabel(Rect r, const std::string& s, int fontSize, Vector2 canvasSize = {kWidth, kHeight}) {
    GameObject& canvas = (*world)->CreateGameObject("Canvas");
    canvas.AddComponent<Canvas>().referenceResolution = canvasSize;
    canvas.AddComponent<CanvasScaler>().referenceResolution = canvasSize;
    auto& crt = canvas.AddComponent<RectTransform>();
    // Anchors at opposite corners with no size delta stretch the canvas rect over its whole area.
    crt.anchorMin = {0, 0};
    crt.anchorMax = {1, 1};
    crt.sizeDelta = {0, 0};
    GameObject& obj = (*world)->CreateGameObject("Label", &canvas.transform());
    auto& rt = obj.AddComponent<RectTransform>();
    // With both anchors and the pivot at the bottom left, sizeDelta is the label's plain size and
    // the anchored position is its bottom-left corner.
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.sizeDelta = {r.width, r.height};
    rt.SetAnchoredPosition({r.x, r.y});
    Text& text = obj.AddComponent<Text>();
    text.text = s;
    text.fontSize = fontSize;
    return text;
  }
  // Switches off the whole canvas the label was given. The objects stay in the world, but no
  // longer add ink to later frames.
  static void Remove(Text& label) { label.transform().parent()->gameObject().SetActive(false); }

  static Ink FindInk(const Texture& frame, const std::function<bool(Rgb)>& is = Lit) {
    Ink ink;
    for (int row = 0; row < kHeight; ++row)
      for (int x = 0; x < kWidth; ++x) {
        if (!is(At(frame, x, row))) continue;
        // Frame rows count down from the top and Ink counts up from the bottom, so row 0 becomes
        // kHeight - 1.
        const int y = kHeight - 1 - row;
        ++ink.count;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.bottom = std::min(ink.bottom, y);
        ink.top = std::max(ink.top, y);
      }
    return ink;
  }

  std::shared_ptr<TextLayer> layer;
};

TEST_F(TextRendering, LabelsAreDrawnWithAllTheirGlyphsInsideTheirRectInTheirColour) {
  struct Case {
    const char* text;
    bool wraps;
  };
  const Rect rect{10, 20, 140, 80};
  for (const Case c : {Case{"Danger", false}, Case{"进入游戏", false}, Case{"ğüşıöç", false},
                       Case{"健康游戏提醒：请合理安排游戏时间。", true}}) {
    // Checked apart from the pixels, because a placeholder box for a missing glyph would count as
    // ink too.
    EXPECT_TRUE(layer->fonts().MissingGlyphs(c.text).empty()) << c.text;
    Text& label = AddLabel(rect, c.text, 16);
    label.color = Color(0, 1, 0, 1);
    const Texture frame = Frame();
    const Ink ink = FindInk(frame);
    EXPECT_GT(ink.count, 40) << c.text;
    EXPECT_TRUE(ink.Inside(rect, 1)) << c.text << ": ink at x " << ink.left << ".." << ink.right << ", y "
                                     << ink.bottom << ".." << ink.top;
    // One line at this size is about 19 pixels high, so 22 separates one line from several. The
    // Chinese sentence has 17 characters, far too many for 140 pixels at size 16.
    EXPECT_EQ(ink.height() > 22, c.wraps) << c.text << " is " << ink.height() << " pixels high";
    // The label is pure green, so no lit pixel may carry red or blue beyond a small rounding
    // allowance.
    EXPECT_EQ(FindInk(frame, [](Rgb p) { return Lit(p) && (p.r > 8 || p.b > 8); }).count, 0)
        << c.text << " is tinted by its colour";
    Remove(label);
  }
}

TEST_F(TextRendering, AlignmentPlacesTheInkAtTheAnchorOfTheRect) {
  // Serves both axes: Start is left or top, End is right or bottom.
  enum Side { Start, Middle, End };
  // Gaps from the ink to the rect's two edges along one axis.
  const auto placed = [](int before, int after, Side side) {
    switch (side) {
      case Start:
        // Nearness to one edge is not enough: text filling the rect would be near both, so the far
        // side must have at least 40 pixels free.
        return before <= 5 && after >= 40;
      case Middle:
        return std::abs(before - after) <= 5;
      case End:
        return after <= 5 && before >= 40;
    }
    return false;
  };
  struct Case {
    TextAnchor anchor;
    Side across, down;
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, Start, Start},      {TextAnchor::UpperCenter, Middle, Start},
      {TextAnchor::UpperRight, End, Start},       {TextAnchor::MiddleLeft, Start, Middle},
      {TextAnchor::MiddleCenter, Middle, Middle}, {TextAnchor::MiddleRight, End, Middle},
      {TextAnchor::LowerLeft, Start, End},        {TextAnchor::LowerCenter, Middle, End},
      {TextAnchor::LowerRight, End, End},
  };
  const Rect rect{10, 10, 140, 100};
  for (const Case& c : cases) {
    Text& label = AddLabel(rect, "Danger", 16);
    label.alignment = c.anchor;
    const Ink ink = FindInk(Frame());
    // Free pixels between ink and rect. The rect's last column is 10 + 140 - 1 = 149 and its top
    // row 10 + 100 - 1 = 109, so ink starting at x 12 leaves 2 on the left.
    const int left = ink.left - 10, right = 149 - ink.right, bottom = ink.bottom - 10, top = 109 - ink.top;
    EXPECT_TRUE(placed(left, right, c.across)) << "anchor " << static_cast<int>(c.anchor) << ": " << left
                                               << " px free on the left, " << right << " right";
    // The top gap goes in first because Start means the top on this axis.
    EXPECT_TRUE(placed(top, bottom, c.down))
        << "anchor " << static_cast<int>(c.anchor) << ": " << top << " px free above, " << bottom << " below";
    Remove(label);
  }
}

TEST_F(TextRendering, WrapAndTruncateKeepTextInItsRectWhileOverflowLetsItOut) {
  const auto wrap = HorizontalWrapMode::Wrap, across = HorizontalWrapMode::Overflow;
  const auto truncate = VerticalWrapMode::Truncate, down = VerticalWrapMode::Overflow;
  struct Case {
    const char* name;
    HorizontalWrapMode horizontal;
    VerticalWrapMode vertical;
    // 25 has room for one line of about 19 but not for two; 60 holds the wrapped label whole.
    float height;
    bool insideAcross, insideDown, severalLines;
  };
  // At 16 pixels a line is about 19 high, and the label is about 1.6 times the rect's width.
  const Case cases[] = {
      {"wrapped into lines", wrap, down, 60, true, true, true},
      {"overflowing to the right on one line", across, down, 60, false, true, false},
      {"truncated to the one line that fits", wrap, truncate, 25, true, true, false},
      {"wrapped lines running out below", wrap, down, 25, true, false, true},
  };
  for (const Case& c : cases) {
    const Rect rect{10, 50, 100, c.height};
    Text& label = AddLabel(rect, "Logs to the mill", 16);
    label.horizontalOverflow = c.horizontal;
    label.verticalOverflow = c.vertical;
    const Ink ink = FindInk(Frame());
    // Must be fatal: empty ink would read as inside below, with left at INT_MAX and right at
    // INT_MIN.
    ASSERT_GT(ink.count, 40) << c.name;
    // Compared with the expected flag, so text that wrongly stays in fails as well. The axes are
    // tested apart, since a case may leave the rect along just one of them.
    EXPECT_EQ(ink.left >= 9 && ink.right <= 110, c.insideAcross)
        << c.name << ": x " << ink.left << ".." << ink.right;
    EXPECT_EQ(ink.bottom >= 49 && ink.top <= 50 + c.height, c.insideDown)
        << c.name << ": y " << ink.bottom << ".." << ink.top;
    EXPECT_EQ(ink.height() > 22, c.severalLines) << c.name << ": " << ink.height() << " pixels high";
    Remove(label);
  }
}

TEST_F(TextRendering, BestFitShrinksTheTextUntilItFitsAndNoFurther) {
  struct Case {
    const char* text;
    HorizontalWrapMode horizontal;
    Rect rect;
  };
  const Case cases[] = {
      {"Danger Danger Danger", HorizontalWrapMode::Overflow, {10, 40, 140, 40}},
      {"Drive the truck to the mill", HorizontalWrapMode::Wrap, {10, 30, 140, 60}},
  };
  for (const Case& c : cases) {
    Text& label = AddLabel(c.rect, c.text, 40);
    label.horizontalOverflow = c.horizontal;
    // With nothing cut off at the bottom, staying inside the rect has to come from a smaller size.
    label.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_FALSE(FindInk(Frame()).Inside(c.rect, 1)) << c.text << " is too big for its rect at first";
    // Changed on a label that has already been drawn, so the second frame must also pick up the
    // new setting.
    label.resizeTextForBestFit = true;
    const Ink ink = FindInk(Frame());
    EXPECT_TRUE(ink.Inside(c.rect, 1))
        << c.text << ": x " << ink.left << ".." << ink.right << ", y " << ink.bottom << ".." << ink.top;
    // Guards against shrinking too far: in a 140-wide rect the ink must be wider than 105.
    EXPECT_GT(ink.width(), 0.75f * c.rect.width) << c.text << " uses the room it has";
    Remove(label);
  }
}

TEST_F(TextRendering, AnOutlineDrawsItsColourAroundTheGlyphsAndUnderThem) {
  Text& label = AddLabel({10, 40, 140, 50}, "Danger", 24);
  Outline& outline = label.gameObject().AddComponent<Outline>();
  outline.effectColor = Color(1, 0, 0, 1);
  outline.effectDistance = {2, -2};
  // The two tests leave a gap for blended edges: a pixel of 255, 128, 128 is neither white nor
  // red.
  const auto white = [](Rgb p) { return p.r > 200 && p.g > 200 && p.b > 200; };
  const auto red = [](Rgb p) { return p.r > 120 && p.g < 60 && p.b < 60; };

  Texture frame = Frame();
  const Ink text = FindInk(frame, white), rim = FindInk(frame, red);
  EXPECT_GT(text.count, 40) << "the text is drawn over its outline";
  EXPECT_GT(rim.count, 40);
  // All round the glyphs, by the effect distance and no further.
  EXPECT_TRUE(rim.left < text.left && rim.right > text.right && rim.bottom < text.bottom &&
              rim.top > text.top);
  // The text's bounds grown by 2 on all sides, which adds 4 to width and height, plus 1 pixel of
  // slack.
  EXPECT_TRUE(rim.Inside({static_cast<float>(text.left - 2), static_cast<float>(text.bottom - 2),
                          static_cast<float>(text.width() + 4), static_cast<float>(text.height() + 4)},
                         1));

  outline.SetEnabled(false);
  EXPECT_EQ(FindInk(Frame(), red).count, 0);
  // Back on before the label fades; otherwise the blank frame would say nothing about the outline.
  outline.SetEnabled(true);
  label.color = Color(1, 1, 1, 0);  // a faded label fades its outline with it
  EXPECT_EQ(FindInk(Frame()).count, 0);
}

TEST_F(TextRendering, FontSizeFollowsTheCanvasScaleAndTheLabelsOwnScale) {
  Text& reference = AddLabel({10, 20, 140, 80}, "Danger", 16);
  // The height at size 16 and scale 1. The labels below come to the same size by other routes: 128
  // / 8 and 32 * 0.5.
  const int expected = FindInk(Frame()).height();
  Remove(reference);

  // The default 1280 x 720 canvas shows at an eighth of its size, 15 pixels up the window.
  Text& small = AddLabel({80, 40, 1120, 560}, "Danger", 128, {1280, 720});
  Ink ink = FindInk(Frame());
  EXPECT_NEAR(ink.height(), expected, 1);
  // An eighth of the rect is 10, 5, 140, 70, and the 15 pixels below the canvas lift its y to 20.
  EXPECT_TRUE(ink.Inside({10, 20, 140, 70}, 1)) << "y " << ink.bottom << ".." << ink.top;
  // 89 is the rect's top row, 20 + 70 - 1.
  EXPECT_LE(89 - ink.top, 5) << "at the top of its rect";
  Remove(small);

  Text& halved = AddLabel({10, 20, 140, 80}, "Danger", 32);
  // Scaling works about the pivot at the bottom left, so the corner stays at 10, 20 while the 140
  // x 80 rect shrinks to 70 x 40.
  halved.transform().SetLocalScale({0.5f, 0.5f, 1});
  ink = FindInk(Frame());
  EXPECT_NEAR(ink.height(), expected, 1);
  EXPECT_TRUE(ink.Inside({10, 20, 70, 40}, 1)) << "x " << ink.left << ".." << ink.right;
}

}  // namespace
}  // namespace bw::test
