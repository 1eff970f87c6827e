#include "engine/platform/SdlAccelerometer.h"

#include <SDL.h>

namespace bw {

SdlAccelerometer::SdlAccelerometer() : subsystem_(SDL_INIT_SENSOR) {}

std::unique_ptr<SdlAccelerometer> SdlAccelerometer::OpenFirst() {
  std::unique_ptr<SdlAccelerometer> accel(new SdlAccelerometer());
  if (!accel->subsystem_.ok()) return nullptr;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
    accel->sensor_.reset(SDL_SensorOpen(i));
    if (!accel->sensor_) continue;
    accel->id_ = SDL_SensorGetInstanceID(accel->sensor_.get());
    return accel;
  }
  return nullptr;
}

}  // namespace bw
