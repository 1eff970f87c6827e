#include "game/common/OneDecimal.h"

#include <charconv>
#include <cmath>

namespace bw::game {

std::string OneDecimal(float value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
  const bool negative = std::signbit(value);
  // The shortest fixed-point digits of the magnitude; at most 39 before the point for a float.
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed).ptr;
  std::string digits(buf, end);
  const size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  int tenth = 0;
  bool roundUp = false;
  if (point != std::string::npos) {
    tenth = digits[point + 1] - '0';
    roundUp = point + 2 < digits.size() && digits[point + 2] >= '5';
  }
  if (roundUp && ++tenth == 10) {
    tenth = 0;
    // Carry into the whole part, digit by digit from the right.
    int i = static_cast<int>(whole.size()) - 1;
    for (; i >= 0 && whole[static_cast<size_t>(i)] == '9'; --i) whole[static_cast<size_t>(i)] = '0';
    if (i < 0) whole.insert(whole.begin(), '1');
    else ++whole[static_cast<size_t>(i)];
  }
  if (whole == "0") whole.clear();
  const bool zero = whole.empty() && tenth == 0;
  return (negative && !zero ? "-" : "") + whole + "." + static_cast<char>('0' + tenth);
}

}  // namespace bw::game
