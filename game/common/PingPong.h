#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace bw::game {

// Rises from 0 to `length` and falls back to 0, over and over, with period 2 x length:
// length - |(t mod 2 length) - length|, the modulo floored so negative times continue the same
// wave. A negative length (from a mirrored scale) gives the same wave on the negative side, so a
// mirrored label pulses outwards like any other; a length of 0 stays at 0.
inline float PingPong(float t, float length) {
  const float size = std::fabs(length);
  if (size == 0.f) return 0.f;
  const float period = 2.f * size;
  const float m = t - std::floor(t / period) * period;
  return std::copysign(size - std::fabs(m - size), length);
}

// A scale swelling with the wave: each axis of `base` plus PingPong(t, fraction x that axis).
inline Vector3 Swollen(Vector3 base, float t, float fraction) {
  return {base.x + PingPong(t, fraction * base.x), base.y + PingPong(t, fraction * base.y),
          base.z + PingPong(t, fraction * base.z)};
}

}  // namespace bw::game
