/*
 * Reparents the tagged truck to the scene root once, at start, and reports a scene error when no
 * object carries the tag.
 */
#include "game/truck/CarFreer.h"

#include "engine/core/World.h"
#include "game/common/SceneError.h"
#include "game/common/SceneNames.h"

namespace bw::game {

void CarFreer::Start() {
  GameObject* truck = world().FindWithTag(tags::kPlayer);
  if (!truck) return SceneError(*this, "no truck tagged Player to free");
  truck->transform().SetParent(nullptr, true);
}

}  // namespace bw::game
