#pragma once

#include <cmath>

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

}  // namespace bw::game
