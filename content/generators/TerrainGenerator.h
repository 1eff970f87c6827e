#pragma once

namespace bw {
class GenerateContext;
}

namespace bw::content {

// "Terrain": a heightfield from parameters on the generator's object, which moves to the area's
// corner: a TerrainCollider and a TerrainShape always, and in drawn worlds the ground in chunks
// (grass and road materials), built a row per build step and merged into one static batch.
class TerrainGenerator {
 public:
  static void Run(GenerateContext& g);
};

}  // namespace bw::content
