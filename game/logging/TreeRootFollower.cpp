/*
 * Moves a root to its first child's position, then restores the child, which the root's move has
 * carried along.
 */
#include "game/logging/TreeRootFollower.h"

#include "engine/core/Transform.h"

namespace bw::game {

void TreeRootFollower::Update() {
  Transform& root = transform();
  if (root.childCount() == 0) return;
  Transform& body = *root.GetChild(0);
  const Vector3 at = body.position();
  if (at == root.position()) return;
  root.SetPosition(at);
  body.SetPosition(at);
}

}  // namespace bw::game
