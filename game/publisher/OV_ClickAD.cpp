/*
 * Calls the host method of the given name and turns a failed call into a logged warning.
 */
#include "game/publisher/OV_ClickAD.h"

#include <string>

#include "engine/core/World.h"
#include "engine/platform/HostBridge.h"

namespace bw::game {

void OV_ClickAD::ShowAD(World& world, std::string_view name) {
  try {
    HostBridge::Of(world).Call(name);
  } catch (const HostCallError&) {
    world.log().Warning("接口：" + std::string(name) + "没有实现。");
  }
}

}  // namespace bw::game
