#pragma once

#include <memory>
#include <optional>

#include "engine/platform/Input.h"
#include "engine/platform/SdlAccelerometer.h"
#include "engine/platform/SdlTiltSteer.h"

union SDL_Event;

namespace bw {

// The Tilt device's steering: the device's accelerometer where there is one. Without one, "q"
// and "e" turn a make-believe device left and right while held, and its readings take the same
// path as a real accelerometer's, so tilt steering can be played and tested on a desktop. The
// keys still reach the game as keys.
class SdlTilt {
 public:
  enum class Source {
    SensorOrKeys,  // the accelerometer if there is one, else the keys
    Keys,          // the keys, even where there is an accelerometer
  };

  explicit SdlTilt(Source source = Source::SensorOrKeys, SdlTiltSteer::Settings settings = {});

  // Sensor updates and, when emulating, the "q"/"e" keys; takes no event away from anyone else.
  void Handle(const SDL_Event& e, Input& input);
  // The present attitude becomes level.
  void Calibrate(Input& input);
  // Lets go of the emulating keys, as when the window loses focus.
  void ReleaseAll(Input& input);

  bool emulated() const { return !sensor_; }

 private:
  void Emulate(Input& input);
  // Queues the steer when it changed: between readings the value stands.
  void Report(float steer, Input& input);

  std::unique_ptr<SdlAccelerometer> sensor_;
  SdlTiltSteer steer_;
  bool left_ = false, right_ = false;
  std::optional<float> reported_;
};

}  // namespace bw
