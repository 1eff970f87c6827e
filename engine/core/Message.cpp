/*
 * Reads a message argument as text, int or float by testing which alternative the variant holds.
 * An empty argument or an object reference matches none of the tests and falls through to the
 * empty string or the caller's fallback.
 */
#include "engine/core/Message.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace bw {

namespace {
// The integer a number truncates to, saturated at the int range.
int Saturate(double v) {
  // Checked while still a double, because casting a value outside the int range is undefined; 3e9
  // becomes INT_MAX.
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}
}  // namespace

std::string MessageString(const MessageArg& arg) {
  if (auto* s = std::get_if<std::string>(&arg)) return *s;
  if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&arg)) {
    // Shortest text that reads back as the same float: "0.1", not "0.100000".
    char buf[32];
    // to_chars writes no terminator, so the string is built up to end.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *f);
    return ec == std::errc() ? std::string(buf, end) : std::string();
  }
  if (auto* b = std::get_if<bool>(&arg)) return *b ? "true" : "false";
  return {};
}

int MessageInt(const MessageArg& arg, int fallback) {
  if (auto* i = std::get_if<int>(&arg)) return *i;
  // NaN would slip past both range checks in Saturate.
  if (auto* f = std::get_if<float>(&arg)) return std::isnan(*f) ? fallback : Saturate(*f);
  if (auto* b = std::get_if<bool>(&arg)) return *b ? 1 : 0;
  if (auto* s = std::get_if<std::string>(&arg)) {
    char* end = nullptr;
    long v = std::strtol(s->c_str(), &end, 10);
    // The whole text must be a whole number: 12 converts, while 12px and 3.5 give the fallback.
    if (end != s->c_str() && *end == '\0') return Saturate(static_cast<double>(v));
  }
  return fallback;
}

float MessageFloat(const MessageArg& arg, float fallback) {
  if (auto* f = std::get_if<float>(&arg)) return *f;
  if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
  if (auto* b = std::get_if<bool>(&arg)) return *b ? 1.f : 0.f;
  if (auto* s = std::get_if<std::string>(&arg)) {
    char* end = nullptr;
    float v = std::strtof(s->c_str(), &end);
    if (end != s->c_str() && *end == '\0') return v;
  }
  return fallback;
}

}  // namespace bw
