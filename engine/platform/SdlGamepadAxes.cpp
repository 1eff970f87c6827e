/*
 * Scales raw controller values to -1..1, or 0..1 for triggers, and applies the dead zone for that
 * kind of control.
 */
#include "engine/platform/SdlGamepadAxes.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace bw {

float SdlGamepadAxes::DeadZone(float value, float zone) {
  const float magnitude = std::fabs(value);
  if (magnitude <= zone) return 0.f;
  // With a zone of 0.15, a stick at -0.575 gives 0.425 / 0.85, so -0.5; copysign restores the
  // direction.
  return std::copysign(std::min(1.f, (magnitude - zone) / (1.f - zone)), value);
}

std::optional<SdlGamepadAxes::Reading> SdlGamepadAxes::Translate(int axis, std::int16_t raw) {
  // SDL's range is -32768..32767; triggers use only 0..32767.
  const float value = std::max(-1.f, static_cast<float>(raw) / 32767.f);
  switch (axis) {
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return Reading{Axis::Throttle, DeadZone(std::max(0.f, value), kTriggerDeadZone)};
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return Reading{Axis::Brake, DeadZone(std::max(0.f, value), kTriggerDeadZone)};
    case SDL_CONTROLLER_AXIS_LEFTX:
      return Reading{Axis::Steer, DeadZone(value, kStickDeadZone)};
    default:
      return std::nullopt;
  }
}

}  // namespace bw
