/*
 * Checks how text is broken into lines, truncated, anchored in a box and sized to fit, without
 * loading a font. The layout tests hand TextLayout::Lay a string, a TextLayoutBox and the
 * FixedAdvance measure, then compare the lines' text, their positions or the fits flag with values
 * worked out by hand. The best-fit test skips layout and gives TextBestFit::Largest a predicate
 * instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextBestFit.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextMeasure.h"
#include "engine/render/TextUtf8.h"

namespace bw::test {
namespace {

// Every code point 10 pixels wide; lines 12 high, 15 apart. Makes every break predictable.
class FixedAdvance : public TextMeasure {
 public:
  // Counts code points, not bytes: "进入" is six bytes but measures 20, and a truncated sequence
  // measures 10 because it decodes to one U+FFFD.
  int Width(std::string_view s) const override {
    return 10 * static_cast<int>(TextUtf8::CodePoints(s).size());
  }
  int LineHeight() const override { return 12; }
  int LineSpacing() const override { return 15; }
};

std::vector<std::string> Texts(const TextLayoutResult& r) {
  std::vector<std::string> out;
  for (const TextLine& l : r.lines) out.push_back(l.text);
  return out;
}

struct BreakCase {
  const char* name;
  std::string text;
  float width;
  HorizontalWrapMode mode;
  std::vector<std::string> lines;
};

TEST(TextLayout, BreaksLinesAtSpacesNewlinesAndInsideWordsTooLongForTheLine) {
  const auto wrap = HorizontalWrapMode::Wrap, overflow = HorizontalWrapMode::Overflow;
  // At width 40 two rules beat the plain fit. "go 1" would fit exactly, yet the long word moves
  // down and is cut there; "进入游戏" would fit, yet 戏 moves down so that the full stop does not open
  // a line.
  const BreakCase cases[] = {
      {"at the last space that fits", "drive the truck", 100, wrap, {"drive the", "truck"}},
      {"a line exactly as wide as the box stays whole", "drive the", 90, wrap, {"drive the"}},
      {"spaces at a break go, leading ones stay", "  ab   cd", 50, wrap, {"  ab", "cd"}},
      {"Chinese has no spaces: cut between characters", "进入游戏提醒", 25, wrap, {"进入", "游戏", "提醒"}},
      {"closing punctuation takes the character before it down", "进入游戏。", 40, wrap, {"进入游", "戏。"}},
      {"a long word starts its own line", "go 123456", 40, wrap, {"go", "1234", "56"}},
      {"a glyph wider than the box still gets a line", "ab", 5, wrap, {"a", "b"}},
      {"newlines break and empty lines stay", "a\n\nb", 100, wrap, {"a", "", "b"}},
      {"CRLF is one break", "a\r\nb", 100, wrap, {"a", "b"}},
      {"overflow only breaks at newlines", "drive the truck\nnow", 50, overflow, {"drive the truck", "now"}},
  };
  for (const BreakCase& c : cases) {
    // 1000 high with vertical overflow keeps height out of these cases; three lines need just 42.
    const TextLayoutBox box{c.width, 1000, TextAnchor::UpperLeft, c.mode, VerticalWrapMode::Overflow};
    EXPECT_EQ(Texts(TextLayout::Lay(c.text, box, FixedAdvance())), c.lines) << c.name;
  }
}

// The literal is in pieces because a \x escape takes in all the hex digits that follow it, and c
// and d are hex digits.
TEST(TextLayout, MalformedUtf8StillWrapsWithoutSplittingCodePoints) {
  // A truncated three-byte sequence, then a lone continuation byte: each reads as one U+FFFD.
  const std::string text =
      "ab\xE8\x80"
      "c\x80"
      "d";
  const std::vector<char32_t> expected = {
      'a', 'b', TextUtf8::kReplacement, TextUtf8::kReplacement, 'c', TextUtf8::kReplacement, 'd'};
  EXPECT_EQ(TextUtf8::CodePoints(text), expected);
  EXPECT_EQ(TextUtf8::CodePoints("ğ进"), (std::vector<char32_t>{0x011F, 0x8FDB}));
  const TextLayoutBox box{20, 1000, TextAnchor::UpperLeft, HorizontalWrapMode::Wrap,
                          VerticalWrapMode::Overflow};
  std::string joined;
  // With no spaces in the text nothing may be dropped at a break, so the joined lines must give
  // the input back.
  for (const std::string& line : Texts(TextLayout::Lay("ğ进ğ进ğ", box, FixedAdvance()))) {
    EXPECT_LE(TextUtf8::CodePoints(line).size(), 2u) << line;
    joined += line;
  }
  EXPECT_EQ(joined, "ğ进ğ进ğ");
}

TEST(TextLayout, TruncationKeepsOnlyTheLinesThatFitWhole) {
  // "a b c d" in a 10-wide box is four lines; k lines need (k - 1) * 15 + 12 pixels.
  struct Case {
    float height;
    VerticalWrapMode mode;
    std::vector<std::string> lines;
    bool fits;
  };
  const auto truncate = VerticalWrapMode::Truncate, overflow = VerticalWrapMode::Overflow;
  // Two lines need 27 and three need 42, so 30 keeps two. 57 is exactly four lines and 56 is one
  // pixel short; at 11 not even one line of 12 goes in. Overflow keeps the lines, but fits is
  // still false.
  const Case cases[] = {
      {30, truncate, {"a", "b"}, false},           {56, truncate, {"a", "b", "c"}, false},
      {57, truncate, {"a", "b", "c", "d"}, true},  {11, truncate, {}, false},
      {30, overflow, {"a", "b", "c", "d"}, false},
  };
  for (const Case& c : cases) {
    const TextLayoutBox box{10, c.height, TextAnchor::UpperLeft, HorizontalWrapMode::Wrap, c.mode};
    const TextLayoutResult r = TextLayout::Lay("a b c d", box, FixedAdvance());
    EXPECT_EQ(Texts(r), c.lines) << "height " << c.height;
    EXPECT_EQ(r.fits, c.fits) << "height " << c.height;
  }
}

TEST(TextLayout, AnchorsPlaceEachLineAndTheBlock) {
  // Lines 40 and 20 wide in a 100 x 50 box; the block is 15 + 12 = 27 high.
  struct Case {
    TextAnchor anchor;
    float x0, x1, y0;
  };
  // Centring halves the free space: (100 - 40) / 2 = 30 and (100 - 20) / 2 = 40 across, (50 - 27)
  // / 2 = 11.5 down. y counts from the top of the box, so the lower anchors start at 50 - 27 = 23.
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 0, 0},          {TextAnchor::UpperCenter, 30, 40, 0},
      {TextAnchor::UpperRight, 60, 80, 0},       {TextAnchor::MiddleLeft, 0, 0, 11.5f},
      {TextAnchor::MiddleCenter, 30, 40, 11.5f}, {TextAnchor::MiddleRight, 60, 80, 11.5f},
      {TextAnchor::LowerLeft, 0, 0, 23},         {TextAnchor::LowerCenter, 30, 40, 23},
      {TextAnchor::LowerRight, 60, 80, 23},
  };
  for (const Case& c : cases) {
    const TextLayoutBox box{100, 50, c.anchor, HorizontalWrapMode::Wrap, VerticalWrapMode::Truncate};
    const TextLayoutResult r = TextLayout::Lay("abcd\nab", box, FixedAdvance());
    // Fatal on a mismatch, since the checks below index both lines.
    ASSERT_EQ(r.lines.size(), 2u);
    const int anchor = static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(r.lines[0].x, c.x0) << "anchor " << anchor;
    EXPECT_FLOAT_EQ(r.lines[1].x, c.x1) << "anchor " << anchor;
    EXPECT_FLOAT_EQ(r.lines[0].y, c.y0) << "anchor " << anchor;
    EXPECT_FLOAT_EQ(r.lines[1].y, c.y0 + 15) << "anchor " << anchor;
  }
}

TEST(TextLayout, AnOverflowingLineDoesNotFit) {
  const TextLayoutBox box{50, 100, TextAnchor::UpperLeft, HorizontalWrapMode::Overflow,
                          VerticalWrapMode::Overflow};
  // "drive on" is 80 wide in a box of 50; "drive" is exactly 50, which still fits.
  EXPECT_FALSE(TextLayout::Lay("drive on", box, FixedAdvance()).fits);
  EXPECT_TRUE(TextLayout::Lay("drive", box, FixedAdvance()).fits);
}

TEST(TextBestFit, FindsTheLargestSizeThatFits) {
  struct Case {
    int max, largestFitting, expected;
  };
  // largestFitting 0: nothing fits, and the smallest size is taken.
  for (const Case c : {Case{40, 17, 17}, Case{40, 40, 40}, Case{40, 39, 39}, Case{40, 1, 1}, Case{40, 0, 1},
                       Case{2, 1, 1}}) {
    std::vector<int> tried;
    // Says yes up to largestFitting and no above it, the ordering a halving search depends on.
    const int size = TextBestFit::Largest(c.max, [&](int s) {
      tried.push_back(s);
      return s <= c.largestFitting;
    });
    EXPECT_EQ(size, c.expected) << "max " << c.max << ", fitting up to " << c.largestFitting;
    // Halving 40 sizes takes about six tries; stepping down from 40 to 17 would take 24.
    EXPECT_LE(tried.size(), 8u) << "a search, not a walk down every size";
  }
}

}  // namespace
}  // namespace bw::test
