#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace bw {

// Walks UTF-8 labels code point by code point. Malformed bytes read as U+FFFD one byte at a time,
// so a broken string from a data file still lays out and never loops.
class TextUtf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  // Bytes taken by the code point that starts at `pos` (at least 1).
  static std::size_t Length(std::string_view s, std::size_t pos);
  static char32_t Decode(std::string_view s, std::size_t pos);
  static std::vector<char32_t> CodePoints(std::string_view s);
};

}  // namespace bw
