#include "app/DisplayCheck.h"

#include <utility>

namespace bw::app {

DisplayCheck::DisplayCheck(Environment environment) : environment_(std::move(environment)) {}

std::string DisplayCheck::Get(const char* name) const {
  const char* value = environment_(name);
  return value ? value : "";
}

std::string DisplayCheck::BeforeOpening() const {
  // A driver named outright gets its chance; whether it works shows when the window opens.
  if (!Get("SDL_VIDEODRIVER").empty()) return "";
  if (!Get("DISPLAY").empty() || !Get("WAYLAND_DISPLAY").empty()) return "";
  return "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

std::string DisplayCheck::AfterOpening(const std::string& driver) const {
  if (driver != "offscreen" && driver != "dummy") return "";
  if (Get("SDL_VIDEODRIVER") == driver) return "";
  return "the display named by DISPLAY or WAYLAND_DISPLAY did not answer";
}

}  // namespace bw::app
