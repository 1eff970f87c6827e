/*
 * Feeds browser orientation events into SDL's event queue as sensor readings, from Start until
 * Stop.
 */
#include "engine/platform/web/BrowserTilt.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/platform/OrientationGravity.h"

namespace bw {

namespace {

EM_JS(int, bw_tilt_available, (), {
  return (typeof window !== 'undefined' && 'ontouchstart' in window &&
          typeof DeviceOrientationEvent !== 'undefined') ? 1 : 0;
});

// Runs once per browser event. SDL_PushEvent copies the event, so a local is enough; EM_FALSE
// reports it as not consumed, leaving the browser's default handling in place.
EM_BOOL OnOrientation(int, const EmscriptenDeviceOrientationEvent* e, void*) {
  const Vector3 g = OrientationGravity(e->beta, e->gamma);
  SDL_Event event{};
  event.type = SDL_SENSORUPDATE;
  event.sensor.which = BrowserTilt::kSensorId;
  event.sensor.data[0] = g.x;
  event.sensor.data[1] = g.y;
  event.sensor.data[2] = g.z;
  SDL_PushEvent(&event);
  return EM_FALSE;
}

}  // namespace

bool BrowserTilt::Start() {
  if (!bw_tilt_available()) return false;
  return emscripten_set_deviceorientation_callback(nullptr, EM_FALSE, OnOrientation) == EMSCRIPTEN_RESULT_SUCCESS;
}

// Setting a null callback removes the listener.
void BrowserTilt::Stop() { emscripten_set_deviceorientation_callback(nullptr, EM_FALSE, nullptr); }

}  // namespace bw
