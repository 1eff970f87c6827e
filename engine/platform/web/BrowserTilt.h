#pragma once

namespace bw {

// A phone's tilt in its browser: the page's device-orientation events, turned into the reading
// an accelerometer at rest would give (OrientationGravity) and queued as SDL_SENSORUPDATE events
// carrying kSensorId, so they take the same path as a native accelerometer's.
class BrowserTilt {
 public:
  // Not a value SDL gives a sensor of its own.
  static constexpr int kSensorId = -0x7157;

  // Starts listening, when the page runs on a touch device that reports its orientation. False
  // (and nothing listening) otherwise.
  static bool Start();
  static void Stop();
};

}  // namespace bw
