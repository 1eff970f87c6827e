#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace bw::content {

// A square grid of ground heights over a level's area: `resolution` points a side from `corner`
// (x, z) across `size`, heights in world metres, row by row along x (heights[j * resolution + i]),
// which is the order the terrain collider takes. Beside each point, optionally, where it lies
// across and along the road, for drawing the road's band.
struct TerrainGrid {
  Vector2 corner{0, 0};
  Vector2 size{1, 1};
  int resolution = 0;
  std::vector<float> heights;
  std::vector<float> roadOffset;  // signed, as RoadPoint::offset; empty when not asked for
  std::vector<float> roadAlong;

  float X(int i) const { return corner.x + size.x * static_cast<float>(i) / static_cast<float>(resolution - 1); }
  float Z(int j) const { return corner.y + size.y * static_cast<float>(j) / static_cast<float>(resolution - 1); }
  float Height(int i, int j) const;  // clamped to the grid
  bool Contains(float x, float z) const;
  // Between the points, as the drawn ground has it; the edge heights past the edges.
  float HeightAt(float x, float z) const;
};

}  // namespace bw::content
