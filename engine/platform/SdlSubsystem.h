#pragma once

#include <cstdint>
#include <string>

namespace bw {

// Holds one start of SDL subsystems (SDL_INIT_GAMECONTROLLER, SDL_INIT_SENSOR, ...) for its
// lifetime. SDL counts the starts, so every device reader can hold its own.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(std::uint32_t flags);
  ~SdlSubsystem();
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

  bool ok() const { return ok_; }
  // SDL's reason when the subsystems would not start.
  const std::string& error() const { return error_; }

 private:
  std::uint32_t flags_;
  bool ok_ = false;
  std::string error_;
};

}  // namespace bw
