#pragma once

#include <memory>
#include <vector>

#include "content/generators/TerrainGrid.h"
#include "engine/render/Mesh.h"

namespace bw::content {

// A generated terrain's ground as drawn: its own grid cut into chunks x chunks squares, so the
// camera culls what it cannot see. Each chunk has two submeshes, the ground (grass) and the
// road's band, whose texture runs across the band from verge to verge (u) and along the road (v).
// A cell is road when all its corners lie within the band. World space throughout.
class GroundMesh {
 public:
  static constexpr int kGrassSubmesh = 0;
  static constexpr int kRoadSubmesh = 1;

  struct Layout {
    int chunks = 16;          // per side
    float halfWidth = 6.f;    // of the road's band
    float grassTile = 5.f;    // metres of ground per repeat of the grass texture
    float roadTile = 16.f;    // metres of road per repeat of its texture
  };

  // `offset` and `along` give every grid point's place against the road (RoadPoint's).
  static std::shared_ptr<Mesh> Chunk(const TerrainGrid& grid, const std::vector<float>& offset,
                                     const std::vector<float>& along, const Layout& layout, int cx, int cz);
};

}  // namespace bw::content
