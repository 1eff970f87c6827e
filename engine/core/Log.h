#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

enum class LogLevel { Info, Warning, Error };

// One line of the log, kept when capture is on so tests can read what was said.
struct LogLine {
  LogLevel level;
  std::string text;
};

// The world's log: stderr (unless muted), an optional file, and an optional capture buffer.
// The terminal shows warnings and errors unless told to show more; the file and the capture get
// every line.
class Log {
 public:
  void Info(std::string_view text) { Write(LogLevel::Info, text); }
  void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  void Error(std::string_view text) { Write(LogLevel::Error, text); }
  void Write(LogLevel level, std::string_view text);

  bool OpenFile(const std::string& path);
  void SetEcho(bool toStderr) { echo_ = toStderr; }
  // The least severe level echoed to stderr.
  void SetEchoLevel(LogLevel lowest) { echoLevel_ = lowest; }
  void SetCapture(bool on) { capture_ = on; }

  const std::vector<LogLine>& Captured() const { return lines_; }
  void ClearCaptured() { lines_.clear(); }
  // Number of captured lines at the given level whose text contains the fragment.
  int Count(std::string_view fragment, LogLevel level) const;
  bool Contains(std::string_view fragment) const;

 private:
  bool echo_ = true;
  LogLevel echoLevel_ = LogLevel::Warning;
  bool capture_ = false;
  std::ofstream file_;
  std::vector<LogLine> lines_;
};

const char* ToString(LogLevel level);

}  // namespace bw
