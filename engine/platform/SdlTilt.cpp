/*
 * Turns accelerometer events, or the held q and e keys, into readings for steer_. Whichever the
 * source, the steer that comes back goes through Report, which queues it only when it differs from
 * the last one.
 */
#include "engine/platform/SdlTilt.h"

#include <SDL.h>

#include <cmath>

namespace bw {

SdlTilt::SdlTilt(Source source, SdlTiltSteer::Settings settings) : steer_(settings) {
  if (source == Source::SensorOrKeys) sensor_ = SdlAccelerometer::OpenFirst();
  // The make-believe device starts upright, and that is its level.
  if (!sensor_) steer_.Feed(0.f, SDL_STANDARD_GRAVITY, 0.f);
}

void SdlTilt::Handle(const SDL_Event& e, Input& input) {
  if (sensor_) {
    if (e.type == SDL_SENSORUPDATE && e.sensor.which == sensor_->id())
      Report(steer_.Feed(e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]), input);
    return;
  }
  if ((e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) || e.key.repeat) return;
  const bool down = e.type == SDL_KEYDOWN;
  if (e.key.keysym.sym == SDLK_q)
    left_ = down;
  else if (e.key.keysym.sym == SDLK_e)
    right_ = down;
  else
    return;
  Emulate(input);
}

void SdlTilt::Emulate(Input& input) {
  // Held keys turn it a little past full lock, so a held key is a full turn.
  const SdlTiltSteer::Settings& s = steer_.settings();
  // With the default settings e gives 36 + 4 = 40 degrees; from level 0 that is (40 - 4) / 32,
  // capped at 1. Both keys together cancel to 0.
  const float degrees = ((right_ ? 1.f : 0.f) - (left_ ? 1.f : 0.f)) * (s.fullLockDegrees + s.deadZoneDegrees);
  const float radians = degrees / 57.2957795f;
  Report(steer_.Feed(-std::sin(radians) * SDL_STANDARD_GRAVITY, std::cos(radians) * SDL_STANDARD_GRAVITY, 0.f),
         input);
}

void SdlTilt::Calibrate(Input& input) {
  steer_.Calibrate();
  // A new level changes the steer without a new reading, so it is reported here.
  Report(steer_.steer(), input);
}

void SdlTilt::ReleaseAll(Input& input) {
  if (sensor_ || (!left_ && !right_)) return;
  left_ = right_ = false;
  Emulate(input);
}

void SdlTilt::Report(float steer, Input& input) {
  // reported_ starts empty, so even a first steer of 0 is queued.
  if (reported_ == steer) return;
  reported_ = steer;
  input.QueueAxis(Axis::Steer, steer, Device::Tilt);
}

}  // namespace bw
