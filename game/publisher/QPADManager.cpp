#include "game/publisher/QPADManager.h"

#include "engine/core/PerWorld.h"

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
  world.log().Info("VantorExit");
  world.Quit();
}

int QPADManager::onPlayRequests(World& world) { return PerWorld<AdRequests>::Of(world).onPlay; }

}  // namespace bw::game
