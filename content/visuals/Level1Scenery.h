#pragma once

namespace bw {
class Scene;
}

namespace bw::content {

struct Level1Materials;

// Level 1's still scenery as drawn: the ground in chunks, a model on every tree of the forest,
// and boulders off the road. Ground and boulders are merged into one static batch under
// "Scenery"; the trees share one mesh instead, so each stays its own object (the crane may yet
// move one) and they still draw as one instanced call.
class Level1Scenery {
 public:
  static constexpr const char* kRoot = "Scenery";
  static constexpr int kRocks = 40;

  // One row of ground chunks (0 .. TerrainMesh::kChunksPerSide - 1), so loading spreads them.
  static void AddGroundRow(Scene& scene, const Level1Materials& materials, int row);
  // Needs the forest built: a model under each tree, sized to its collider.
  static void AddTreeModels(Scene& scene, const Level1Materials& materials);
  // Needs the forest built: boulders keep clear of the trees.
  static void AddRocks(Scene& scene, const Level1Materials& materials);
  // Once the ground and the boulders are all in.
  static void Batch(Scene& scene);
};

}  // namespace bw::content
