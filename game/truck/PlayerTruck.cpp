/*
 * Finds the truck controller in two ways: by tag, from anywhere in the world, or from the root
 * above a part. Both look only at the one object they reach, not at its children.
 */
#include "game/truck/PlayerTruck.h"

#include "engine/core/World.h"
#include "game/common/SceneNames.h"
#include "game/truck/ZVC_CarControllerV3.h"

namespace bw::game {

ZVC_CarControllerV3* PlayerTruck(World& world) {
  GameObject* truck = world.FindWithTag(tags::kPlayer);
  return truck ? truck->GetComponent<ZVC_CarControllerV3>() : nullptr;
}

ZVC_CarControllerV3* TruckAtRoot(const Component& part) {
  return part.transform().root().gameObject().GetComponent<ZVC_CarControllerV3>();
}

}  // namespace bw::game
