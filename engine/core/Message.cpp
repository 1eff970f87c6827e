#include "engine/core/Message.h"

#include <cstdlib>

namespace bw {

std::string MessageString(const MessageArg& arg) {
  if (auto* s = std::get_if<std::string>(&arg)) return *s;
  if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&arg)) return std::to_string(*f);
  if (auto* b = std::get_if<bool>(&arg)) return *b ? "true" : "false";
  return {};
}

int MessageInt(const MessageArg& arg, int fallback) {
  if (auto* i = std::get_if<int>(&arg)) return *i;
  if (auto* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
  if (auto* b = std::get_if<bool>(&arg)) return *b ? 1 : 0;
  if (auto* s = std::get_if<std::string>(&arg)) {
    char* end = nullptr;
    long v = std::strtol(s->c_str(), &end, 10);
    if (end != s->c_str() && *end == '\0') return static_cast<int>(v);
  }
  return fallback;
}

float MessageFloat(const MessageArg& arg, float fallback) {
  if (auto* f = std::get_if<float>(&arg)) return *f;
  if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
  if (auto* s = std::get_if<std::string>(&arg)) {
    char* end = nullptr;
    float v = std::strtof(s->c_str(), &end);
    if (end != s->c_str() && *end == '\0') return v;
  }
  return fallback;
}

}  // namespace bw
