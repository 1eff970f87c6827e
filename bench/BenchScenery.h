#pragma once

#include <cmath>
#include <vector>

// The rolling ground the physics benchmarks share: a square grid of heights, one metre per cell.
namespace bench {

inline float RollingHeight(float x, float z, float amplitude) {
  return amplitude * std::sin(x / 20.f) * std::cos(z / 25.f);
}

inline std::vector<float> RollingHeights(int grid, float amplitude) {
  std::vector<float> h;
  h.reserve(static_cast<size_t>(grid) * grid);
  for (int z = 0; z < grid; ++z)
    for (int x = 0; x < grid; ++x) h.push_back(RollingHeight(static_cast<float>(x), static_cast<float>(z), amplitude));
  return h;
}

}  // namespace bench
