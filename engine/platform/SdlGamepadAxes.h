#pragma once

#include <cstdint>
#include <optional>

#include "engine/platform/Input.h"

namespace bw {

// A gamepad's analog readings as driving axes: the right trigger is the throttle, the left the
// brake, the left stick's x steers. Both have a dead zone: sticks rarely rest at exactly centre
// and triggers rattle a little, and that must neither steer the truck nor take the controls from
// the keyboard. Past the dead zone the value starts again from 0, so there is no jump.
class SdlGamepadAxes {
 public:
  static constexpr float kStickDeadZone = 0.15f;
  static constexpr float kTriggerDeadZone = 0.05f;

  struct Reading {
    Axis axis;
    float value;
  };
  // Nothing for axes the truck does not use.
  static std::optional<Reading> Translate(int sdlAxis, std::int16_t raw);
  // |value| up to `zone` is 0; the rest is stretched back to the full 0..1.
  static float DeadZone(float value, float zone);
};

}  // namespace bw
