#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace bw::content {

// Level 1's ground as drawn: the heightfield's own grid, cut into square chunks so the camera
// culls what it cannot see. Each chunk has two submeshes, the meadow and the road's flat band,
// with the road's texture running across the band from verge to verge. World space throughout.
class TerrainMesh {
 public:
  static constexpr int kChunksPerSide = 5;
  static constexpr int kGrassSubmesh = 0;
  static constexpr int kRoadSubmesh = 1;
  // Metres of ground one repeat of the grass texture covers, and of road one road repeat covers.
  static constexpr float kGrassTile = 5.f;
  static constexpr float kRoadTile = 16.f;

  // Chunk (cx, cz), each 0 .. kChunksPerSide - 1, counted from the terrain's corner.
  static std::shared_ptr<Mesh> Chunk(int cx, int cz);
  // Half the width of the band drawn as road: the grid line nearest the flat band's edge,
  // inside it.
  static float RoadHalfWidth();
};

}  // namespace bw::content
