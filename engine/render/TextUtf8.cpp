/*
 * Decodes UTF-8 through one strict reader that the public functions share, each taking the length,
 * the code or both from it. A sequence that fails a check yields the replacement code with length
 * 1, so decoding resumes at the very next byte.
 */
#include "engine/render/TextUtf8.h"

namespace bw {

namespace {

struct Sequence {
  std::size_t length = 1;
  char32_t code = TextUtf8::kReplacement;
};

bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Needs pos < s.size(). For example E2 82 AC starts with code 2, grows to 0x82, then to 0x20AC,
// with length 3.
Sequence Read(std::string_view s, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(s[pos]);
  if (lead < 0x80) return {1, lead};
  std::size_t length = 0;
  char32_t code = 0;
  char32_t smallest = 0;  // overlong encodings are malformed
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, smallest = 0x10000;
  } else {
    return {};
  }
  if (pos + length > s.size()) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const auto c = static_cast<unsigned char>(s[pos + i]);
    if (!Continuation(c)) return {};
    code = (code << 6) | (c & 0x3F);
  }
  // C0 80 would decode to 0, below the two-byte minimum 0x80, so it is refused.
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {length, code};
}

}  // namespace

std::size_t TextUtf8::Length(std::string_view s, std::size_t pos) {
  // Past the end the length is still 1, so a caller stepping by it moves on.
  return pos < s.size() ? Read(s, pos).length : 1;
}

char32_t TextUtf8::Decode(std::string_view s, std::size_t pos) {
  return pos < s.size() ? Read(s, pos).code : kReplacement;
}

std::vector<char32_t> TextUtf8::CodePoints(std::string_view s) {
  std::vector<char32_t> out;
  for (std::size_t pos = 0; pos < s.size();) {
    const Sequence seq = Read(s, pos);
    out.push_back(seq.code);
    pos += seq.length;
  }
  return out;
}

}  // namespace bw
