#pragma once

#include <string>

namespace bw {

// Holds SDL_ttf initialised for its lifetime. SDL_ttf counts these, so several sessions (one per
// world) can live at once; fonts must be closed before the last session ends.
class FontSession {
 public:
  FontSession();
  ~FontSession();
  FontSession(const FontSession&) = delete;
  FontSession& operator=(const FontSession&) = delete;

  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

 private:
  bool ok_ = false;
  std::string error_;
};

}  // namespace bw
