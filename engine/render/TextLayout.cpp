#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/TextMeasure.h"
#include "engine/render/TextUtf8.h"

namespace bw {

namespace {

// Rect sizes come as floats (99.99997 for a 100-unit rect at some scales); half a pixel of slack
// keeps a line that fits exactly from wrapping.
constexpr float kSlack = 0.5f;

bool ClosesPhrase(char32_t c) {
  static constexpr char32_t kClosing[] = {0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF01, 0xFF1F,
                                          0xFF09, 0x300D, 0x300F, 0x300B, 0x3011, 0x201D, 0x2019};
  for (char32_t k : kClosing)
    if (c == k) return true;
  return false;
}

class Wrapper {
 public:
  Wrapper(float width, const TextMeasure& measure, std::vector<std::string>& out)
      : width_(width), measure_(measure), out_(out) {}

  void Paragraph(std::string_view p) {
    std::string line;
    bool first = true;  // leading spaces of a paragraph are kept; those at a break are dropped
    std::size_t i = 0;
    while (i < p.size()) {
      const std::size_t sepStart = i;
      while (i < p.size() && p[i] == ' ') ++i;
      const std::size_t wordStart = i;
      while (i < p.size() && p[i] != ' ') ++i;
      const std::string_view sep = p.substr(sepStart, wordStart - sepStart);
      const std::string_view word = p.substr(wordStart, i - wordStart);
      if (word.empty()) break;  // trailing spaces
      std::string candidate = line;
      if (!line.empty() || first) candidate += sep;
      candidate += word;
      first = false;
      if (Fits(candidate)) {
        line = std::move(candidate);
        continue;
      }
      if (!line.empty()) out_.push_back(std::move(line));
      line = CutToWidth(std::string(word));
    }
    out_.push_back(std::move(line));
  }

 private:
  bool Fits(std::string_view s) const { return static_cast<float>(measure_.Width(s)) <= width_ + kSlack; }

  // Emits full-width pieces of a word too long for a line; returns what is left of it.
  std::string CutToWidth(std::string word) {
    while (!Fits(word)) {
      // At least one code point per line, or a glyph wider than the box would never be placed.
      std::size_t cut = TextUtf8::Length(word, 0), previous = 0;
      while (cut < word.size()) {
        const std::size_t next = cut + TextUtf8::Length(word, cut);
        if (!Fits(std::string_view(word).substr(0, next))) break;
        previous = cut;
        cut = next;
      }
      if (cut >= word.size()) break;
      // Chinese never starts a line with closing punctuation: the character before goes down
      // with it.
      if (ClosesPhrase(TextUtf8::Decode(word, cut)) && previous > 0) cut = previous;
      out_.push_back(word.substr(0, cut));
      word.erase(0, cut);
    }
    return word;
  }

  float width_;
  const TextMeasure& measure_;
  std::vector<std::string>& out_;
};

std::vector<std::string> BreakLines(std::string_view text, const TextLayoutBox& box,
                                    const TextMeasure& measure) {
  std::vector<std::string> lines;
  Wrapper wrapper(box.width, measure, lines);
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view p = text.substr(start, end - start);
    if (!p.empty() && p.back() == '\r') p.remove_suffix(1);
    if (box.horizontal == HorizontalWrapMode::Wrap)
      wrapper.Paragraph(p);
    else
      lines.emplace_back(p);
    if (end == text.size()) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

TextLayoutResult TextLayout::Lay(std::string_view text, const TextLayoutBox& box,
                                 const TextMeasure& measure) {
  TextLayoutResult result;
  const std::vector<std::string> lines = BreakLines(text, box, measure);
  const int height = measure.LineHeight(), spacing = measure.LineSpacing();
  const auto blockHeight = [&](std::size_t count) {
    return count == 0 ? 0.f : static_cast<float>(static_cast<int>(count - 1) * spacing + height);
  };

  std::size_t keep = lines.size();
  if (blockHeight(lines.size()) > box.height + kSlack) {
    result.fits = false;
    if (box.vertical == VerticalWrapMode::Truncate)
      while (keep > 0 && blockHeight(keep) > box.height + kSlack) --keep;
  }

  const int anchor = static_cast<int>(box.alignment);
  const float across = static_cast<float>(anchor % 3) * 0.5f;  // left, centre, right
  const float down = static_cast<float>(anchor / 3) * 0.5f;    // upper, middle, lower
  const float top = (box.height - blockHeight(keep)) * down;
  for (std::size_t i = 0; i < keep; ++i) {
    TextLine line;
    line.text = lines[i];
    line.width = measure.Width(line.text);
    if (static_cast<float>(line.width) > box.width + kSlack) result.fits = false;
    line.x = (box.width - static_cast<float>(line.width)) * across;
    line.y = top + static_cast<float>(static_cast<int>(i) * spacing);
    result.lines.push_back(std::move(line));
  }
  return result;
}

}  // namespace bw
