#include "game/publisher/QPADManager.h"

#include "engine/core/PerWorld.h"
#include "engine/platform/HostBridge.h"

namespace bw::game {

namespace {
struct AdRequests {
  int onPlay = 0;
};
}  // namespace

void QPADManager::ShowADOnPlay(World& world) {
  ++PerWorld<AdRequests>::Of(world).onPlay;
  world.log().Info("ShowADOnPlay");
}

void QPADManager::VantorExit(World& world) {
  try {
    HostBridge::Of(world).Call("VantorExit");
  } catch (const HostCallError&) {
    // A host that cannot take the exit must not leave the player stuck in a game that will not
    // close.
    world.log().Warning("接口：VantorExit()没有实现");
    world.Quit();
  }
}

int QPADManager::onPlayRequests(World& world) { return PerWorld<AdRequests>::Of(world).onPlay; }

}  // namespace bw::game
