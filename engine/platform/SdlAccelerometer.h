#pragma once

#include <SDL_sensor.h>

#include <memory>

#include "engine/platform/SdlSubsystem.h"

namespace bw {

// The device's own accelerometer (a phone's or a tablet's) through SDL's sensor API, closed with
// this object. Its updates arrive as SDL_SENSORUPDATE events carrying id().
class SdlAccelerometer {
 public:
  // The first accelerometer SDL lists, or null when the device has none.
  // In a browser, which has no SDL sensors, the phone's device-orientation events stand in.
  static std::unique_ptr<SdlAccelerometer> OpenFirst();
  ~SdlAccelerometer();

  int id() const { return id_; }

 private:
  struct Close {
    void operator()(SDL_Sensor* s) const { SDL_SensorClose(s); }
  };
  SdlAccelerometer();

  SdlSubsystem subsystem_;  // before the sensor, so it outlives it
  std::unique_ptr<SDL_Sensor, Close> sensor_;
  int id_ = -1;
};

}  // namespace bw
