#pragma once

#include <string_view>

namespace bw {

// What laying out a label needs to know of a font at one size, in pixels.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // Advance width of a run of UTF-8 text, kerning included.
  virtual int Width(std::string_view utf8) const = 0;
  // Height of one rendered line, ascent to descent.
  virtual int LineHeight() const = 0;
  // Distance from one line's top to the next's.
  virtual int LineSpacing() const = 0;
};

}  // namespace bw
