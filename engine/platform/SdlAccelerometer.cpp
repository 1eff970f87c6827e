/*
 * Opens one accelerometer and keeps the id its events carry: from SDL's sensor list natively, from
 * BrowserTilt under Emscripten.
 */
#include "engine/platform/SdlAccelerometer.h"

#include <SDL.h>

#if defined(__EMSCRIPTEN__)
#include "engine/platform/web/BrowserTilt.h"
#endif

namespace bw {

SdlAccelerometer::SdlAccelerometer() : subsystem_(SDL_INIT_SENSOR) {}

SdlAccelerometer::~SdlAccelerometer() {
#if defined(__EMSCRIPTEN__)
  if (id_ == BrowserTilt::kSensorId) BrowserTilt::Stop();
#endif
}

std::unique_ptr<SdlAccelerometer> SdlAccelerometer::OpenFirst() {
  std::unique_ptr<SdlAccelerometer> accel(new SdlAccelerometer());
  if (!accel->subsystem_.ok()) return nullptr;
#if defined(__EMSCRIPTEN__)
  if (!BrowserTilt::Start()) return nullptr;
  accel->id_ = BrowserTilt::kSensorId;
  return accel;
#else
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
    accel->sensor_.reset(SDL_SensorOpen(i));
    // A listed sensor may still fail to open, so the search goes on to the next.
    if (!accel->sensor_) continue;
    // The index i is only a place in SDL's list; sensor events carry the instance id.
    accel->id_ = SDL_SensorGetInstanceID(accel->sensor_.get());
    return accel;
  }
  return nullptr;
#endif
}

}  // namespace bw
