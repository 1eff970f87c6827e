#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bw {

// Seedable random source with the game engine's range rules: integer ranges exclude the maximum,
// float ranges include it. Its own generator (xoshiro256**) keeps sequences identical on every
// platform and standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
  void Seed(std::uint64_t seed);

  // [min, max); returns min when max <= min.
  int Range(int min, int max);
  // [min, max], both ends reachable.
  float Range(float min, float max);
  // [0, 1].
  float value();
  // One of the items, each as likely (one integer draw); a default T for an empty list.
  template <class T>
  T Pick(const std::vector<T>& items) {
    if (items.empty()) return T{};
    return items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size())))];
  }

 private:
  std::uint64_t Next();
  std::uint64_t s_[4];
};

}  // namespace bw
