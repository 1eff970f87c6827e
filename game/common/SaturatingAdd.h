#pragma once

#include <limits>

namespace bw::game {

// a + b held at the int range's ends instead of wrapping: a total that can grow without bound
// (the player's money) stops at its largest value rather than turning negative.
inline int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace bw::game
