/*
 * Answers height queries on the sampled grid: points by clamped index, and positions by blending
 * the four corners of the cell they fall in.
 */
#include "content/generators/TerrainGrid.h"

#include <algorithm>
#include <cmath>

namespace bw::content {

float TerrainGrid::Height(int i, int j) const {
  i = std::clamp(i, 0, resolution - 1);
  j = std::clamp(j, 0, resolution - 1);
  return heights[static_cast<size_t>(j) * static_cast<size_t>(resolution) + static_cast<size_t>(i)];
}

bool TerrainGrid::Contains(float x, float z) const {
  return x >= corner.x && z >= corner.y && x <= corner.x + size.x && z <= corner.y + size.y;
}

float TerrainGrid::HeightAt(float x, float z) const {
  if (resolution < 2 || heights.empty()) return 0.f;
  const float cells = static_cast<float>(resolution - 1);
  const float u = std::clamp((x - corner.x) / size.x, 0.f, 1.f) * cells;
  const float v = std::clamp((z - corner.y) / size.y, 0.f, 1.f) * cells;
  // Keeps the far edge inside the last cell. With 5 points a side, x on that edge gives u = 4, i =
  // 3 and fu = 1, which yields exactly the last point's height.
  const int i = std::min(static_cast<int>(u), resolution - 2), j = std::min(static_cast<int>(v), resolution - 2);
  const float fu = u - static_cast<float>(i), fv = v - static_cast<float>(j);
  const float a = Height(i, j), b = Height(i + 1, j), c = Height(i, j + 1), d = Height(i + 1, j + 1);
  return (a + (b - a) * fu) * (1.f - fv) + (c + (d - c) * fu) * fv;
}

}  // namespace bw::content
