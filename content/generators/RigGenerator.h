#pragma once

namespace bw {
class GenerateContext;
}

namespace bw::content {

// "HumanoidRig": a seated character's bones under the generator's object and its Animator
// wired to them (see HumanoidRig), so a truck prefab can describe its crew. The bones exist in
// every world, since posing runs headless too; their boxes only where the world is drawn, in the
// shirt, trousers and skin colours given. "headPoint" names an object made beside the character
// that keeps to its eyes (a BonePoint on the head bone).
class RigGenerator {
 public:
  static void Run(GenerateContext& g);
};

}  // namespace bw::content
