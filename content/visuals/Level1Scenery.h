#pragma once

namespace bw {
class Scene;
}

namespace bw::content {

struct Level1Materials;

// Level 1's still scenery as drawn, under "Scenery": the ground in chunks, boulders off the road
// and bushes along the forest's edge (drawn only: trucks push through brush), each group merged
// into a static batch; and a model on every tree of the forest. The trees share one mesh
// instead of a batch, so each stays its own object (the crane may yet move one) and they still
// draw as one instanced call.
class Level1Scenery {
 public:
  static constexpr const char* kRoot = "Scenery";
  static constexpr int kRocks = 40;
  static constexpr int kBushes = 400;

  // One row of ground chunks (0 .. TerrainMesh::kChunksPerSide - 1), so loading spreads them;
  // merged once every row is in.
  static void AddGroundRow(Scene& scene, const Level1Materials& materials, int row);
  static void BatchGround(Scene& scene);
  // These need the forest built: boulders and bushes keep clear of the trunks.
  static void AddRocks(Scene& scene, const Level1Materials& materials);
  static void AddUndergrowth(Scene& scene, const Level1Materials& materials);
  // A model under each tree, sized to its collider.
  static void AddTreeModels(Scene& scene, const Level1Materials& materials);
};

}  // namespace bw::content
