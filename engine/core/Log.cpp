/*
 * Sends each written line to up to three places, stderr, a file and a capture buffer, and searches
 * the captured lines; only the stderr copy is filtered by level.
 */
#include "engine/core/Log.h"

#include <iostream>

namespace bw {

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
  if (echo_ && level >= echoLevel_) std::cerr << '[' << ToString(level) << "] " << text << '\n';
  if (file_.is_open()) {
    file_ << '[' << ToString(level) << "] " << text << '\n';
    // Flushed per line, so what was logged is already handed to the system if the process dies.
    file_.flush();
  }
  if (capture_) lines_.push_back({level, std::string(text)});
}

bool Log::OpenFile(const std::string& path) {
  // Truncates, so an earlier log at this path is lost.
  file_.open(path, std::ios::out | std::ios::trunc);
  return file_.is_open();
}

int Log::Count(std::string_view fragment, LogLevel level) const {
  int n = 0;
  for (const auto& line : lines_)
    if (line.level == level && line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

bool Log::Contains(std::string_view fragment) const {
  for (const auto& line : lines_)
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace bw
