#include "engine/core/Random.h"

#include <algorithm>

namespace bw {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(std::uint64_t seed) {
  for (auto& s : s_) s = SplitMix(seed);
}

std::uint64_t Random::Next() {
  std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Rejection sampling removes modulo bias.
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  do r = Next();
  while (r >= limit);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

float Random::value() {
  // 2^24 + 1 evenly spaced values so that both 0 and 1 come up.
  constexpr std::uint64_t kSteps = (1ull << 24) + 1;
  return static_cast<float>(static_cast<double>(Next() % kSteps) / double(1ull << 24));
}

float Random::Range(float min, float max) {
  // In float, min + (max - min) can round past max. In double the ends come out exact, and the
  // clamp keeps the final rounding inside the range.
  double v = min + (static_cast<double>(max) - min) * value();
  return std::clamp(static_cast<float>(v), std::min(min, max), std::max(min, max));
}

}  // namespace bw
