/*
 * Reads one number, checks its range and returns the caller's fallback when nothing was read or,
 * after reporting an error, when the value is out of range.
 */
#include "content/generators/ValueParams.h"

namespace bw::content {

std::uint32_t ReadSeed(Params& p, std::string_view key, std::uint32_t fallback) {
  int seed = static_cast<int>(fallback);
  // Returns fallback itself rather than the int copy, so a default above the int range survives.
  if (!p.Read(key, seed)) return fallback;
  if (seed < 0) {
    p.Error(key, "a seed is a whole number from 0 up");
    return fallback;
  }
  return static_cast<std::uint32_t>(seed);
}

float ReadPositive(Params& p, std::string_view key, float fallback) {
  float v = fallback;
  if (!p.Read(key, v)) return fallback;
  if (v <= 0.f) {
    p.Error(key, "expected a number above 0");
    return fallback;
  }
  return v;
}

}  // namespace bw::content
