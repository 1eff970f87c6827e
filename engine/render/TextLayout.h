#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"

namespace bw {

class TextMeasure;

// The rectangle a label is laid out in, in raster pixels, and how it flows there.
struct TextLayoutBox {
  float width = 0, height = 0;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
  VerticalWrapMode vertical = VerticalWrapMode::Truncate;
};

// One line to draw: x and y place its top-left corner from the box's top-left, y down.
struct TextLine {
  std::string text;
  float x = 0, y = 0;
  int width = 0;
};

struct TextLayoutResult {
  std::vector<TextLine> lines;
  // Every line within the width and all of them within the height: what best fit looks for.
  bool fits = true;
};

// Breaks a label into lines and places them. Wrapping breaks at spaces; a word longer than the
// box goes on a line of its own and is cut between code points, which is also how Chinese text,
// written without spaces, wraps (never starting a line with a closing mark such as 。). Newlines always
// break. Truncation drops the lines that do not fit wholly inside the box, keeping the first ones; each kept
// line is aligned on its own and the block of them as a whole.
class TextLayout {
 public:
  static TextLayoutResult Lay(std::string_view text, const TextLayoutBox& box, const TextMeasure& measure);
};

}  // namespace bw
