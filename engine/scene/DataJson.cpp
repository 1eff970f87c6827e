#include "engine/scene/DataJson.h"

namespace bw {

namespace {
// Line and column (both from 1) of a byte offset.
std::string Where(std::string_view text, size_t offset) {
  int line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}
}  // namespace

std::optional<Json> ParseDataJson(std::string_view text, std::string& error) {
  try {
    return Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::parse_error& e) {
    // The library's message repeats its own position prefix; keep only what went wrong.
    std::string what = e.what();
    if (auto colon = what.rfind(": "); colon != std::string::npos) what = what.substr(colon + 2);
    error = Where(text, e.byte > 0 ? e.byte - 1 : 0) + ": " + what;
    return std::nullopt;
  } catch (const Json::exception& e) {
    // Not a syntax error but as unusable: a number too large for a double ("1e400"). The library
    // gives no position for it, only the number.
    std::string what = e.what();
    if (auto bracket = what.find("] "); bracket != std::string::npos) what = what.substr(bracket + 2);
    if (what.size() > 80) what = what.substr(0, 77) + "...";
    error = what;
    return std::nullopt;
  }
}

std::string Brief(const Json& value) {
  std::string s = value.dump();
  if (s.size() > 40) s = s.substr(0, 37) + "...";
  return s;
}

}  // namespace bw
