/*
 * Replaces a tree with a copy of the RigidTree template in the same place, under the same parent,
 * and leaves it in BrandTree, where Hooker's TightenCable looks for it.
 */
#include "game/logging/TreeChanger.h"

#include "engine/core/World.h"
#include "game/common/SceneError.h"
#include "game/logging/TreeLook.h"

namespace bw::game {

void TreeChanger::ChangeTree(GameObject& currTree) {
  if (!RigidTree) {
    SceneWarning(*this, "no RigidTree template; the tree stays as it is");
    return;
  }
  Transform& old = currTree.transform();
  // Local values mean something only under the old parent, so they are set again after the copy
  // has been parented there.
  const Vector3 scale = old.localScale(), position = old.localPosition(), euler = old.localEulerAngles();
  Transform* parent = old.parent();

  // The template takes the size, so the copy comes out at the tree's own size.
  RigidTree->transform().SetLocalScale(scale);
  GameObject& copy = world().Instantiate(*RigidTree, old.position(), Quaternion::identity());
  copy.transform().SetParent(parent, true);
  copy.transform().SetLocalPosition(position);
  copy.transform().SetLocalEulerAngles(euler);
  // Needs both trees, so it runs before the old one is destroyed.
  TreeLook::CarryOver(currTree, copy);

  world().Destroy(currTree);
  BrandTree = copy;
}

}  // namespace bw::game
