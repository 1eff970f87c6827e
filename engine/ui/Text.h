#pragma once

#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace bw {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// A label. The renderer lays the glyphs out from these fields.
class Text : public ComponentOf<Text, Graphic> {
 public:
  ~Text() override;

  std::string text;  // UTF-8
  // The face to draw in; unset, the first face that has every character. A forced face that
  // lacks some of them gives way to the wide face, so a label never shows missing glyphs.
  std::shared_ptr<Font> font;
  int fontSize = 14;
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  // Shrinks the font until the text fits its rectangle, for labels of unknown length.
  bool resizeTextForBestFit = false;
};

}  // namespace bw
