#pragma once

#include <cstdlib>
#include <functional>
#include <string>

namespace bw::app {

// Whether a window opened here would be one the player sees. SDL quietly falls back to its
// offscreen driver when there is no display, so a game started from a bare terminal would run
// invisibly; that is only wanted when the driver is asked for by name ($SDL_VIDEODRIVER, as tests
// and CI do).
class DisplayCheck {
 public:
  using Environment = std::function<const char*(const char*)>;

  explicit DisplayCheck(Environment environment = std::getenv);

  // Why no window is worth trying, or empty when one is.
  std::string BeforeOpening() const;
  // Why the window SDL opened with `driver` is not on a display, or empty when it is (or when
  // that driver was asked for).
  std::string AfterOpening(const std::string& driver) const;

 private:
  std::string Get(const char* name) const;

  Environment environment_;
};

}  // namespace bw::app
