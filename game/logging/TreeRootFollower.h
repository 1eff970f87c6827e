#pragma once

#include "engine/core/Component.h"

namespace bw::game {

// On a physics tree's root: keeps the root over the body on its first child. The body falls and
// slides while a root left alone would stay where the tree stood, and the hook measures, pulls
// and draws its cable at the root. The body's world pose is left as physics has it.
class TreeRootFollower : public ComponentOf<TreeRootFollower> {
 public:
  void Update() override;
};

}  // namespace bw::game
