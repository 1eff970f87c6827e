#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw::game {

// Swaps a standing tree for a physics tree on "Canvas": the copy of RigidTree takes the old
// tree's place, parent and size, and the old tree goes. The copy stays loose in the world.
class TreeChanger : public ComponentOf<TreeChanger> {
 public:
  Ref<GameObject> RigidTree;  // template whose first child carries the tree's body
  Ref<GameObject> BrandTree;  // the copy made by the last swap

  void ChangeTree(GameObject& currTree);
};

}  // namespace bw::game
