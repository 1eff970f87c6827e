#pragma once

namespace bw {
class GenerateContext;
}

namespace bw::content {

// "Forest": trees along a terrain's road, thick on the verges and thinning out up the banks.
// Each tree is an object tagged "Tree" with a capsule collider (in every world, so trucks hit
// them headless too), standing with its capsule's foot on the ground, and in drawn worlds a
// model child sized to the capsule. Species are mixed by share, each with its own mesh and
// materials. Every tree also carries its crown's volume for the camera (CanopyVolume), measured
// from the generated mesh it names or given as "crown" for others.
class ForestGenerator {
 public:
  static void Run(GenerateContext& g);
};

}  // namespace bw::content
