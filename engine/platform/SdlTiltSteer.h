#pragma once

#include <optional>

namespace bw {

// Steering from how the device is turned in the plane of its screen, like a steering wheel,
// out of accelerometer readings in SDL's axes (m/s², x to the right and y to the top of the
// device in portrait; a device at rest reads +g upwards). The angle is measured from a level
// position: the first reading, or whichever the player holds when calibrating. That makes it
// work however the device is held (portrait or either landscape) and leaning back does not
// steer. A dead zone around level lets the truck stand still in unsteady hands.
class SdlTiltSteer {
 public:
  struct Settings {
    float deadZoneDegrees = 4.f;
    // Turned this far from level reads 1. The vehicle's steering sensitivity takes full lock
    // from within this span (at about 28 degrees in the middle setting), so it must reach past
    // what the gentlest setting needs.
    float fullLockDegrees = 36.f;
  };

  SdlTiltSteer();
  explicit SdlTiltSteer(Settings settings) : settings_(settings) {}

  // Takes one reading and returns the steer, -1 (turned left) .. 1 (turned right). A device
  // lying nearly flat has no clear "down" in its screen plane; such readings keep the steer as it
  // was and cannot serve as level.
  float Feed(float x, float y, float z);
  // The latest reading becomes level, or the next one if there was none yet.
  void Calibrate();

  float steer() const { return steer_; }
  const Settings& settings() const { return settings_; }

 private:
  float SteerAt(float rollDegrees) const;

  Settings settings_;
  std::optional<float> level_;   // roll of the level position, degrees
  std::optional<float> latest_;  // roll of the latest usable reading
  float steer_ = 0.f;
};

}  // namespace bw
