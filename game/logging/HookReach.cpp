/*
 * Measures the line from hook point to tree: its length, and its angle to the hook's forward axis.
 */
#include "game/logging/HookReach.h"

#include "engine/core/Transform.h"

namespace bw::game {

HookReach HookReach::Of(const Transform& hook, Vector3 tree) {
  const Vector3 toTree = tree - hook.position();
  return {toTree.magnitude(), Vector3::Angle(hook.forward(), toTree)};
}

}  // namespace bw::game
