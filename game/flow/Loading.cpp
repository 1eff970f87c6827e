#include "game/flow/Loading.h"

#include <string>

#include "engine/core/World.h"
#include "engine/platform/Store.h"
#include "game/common/SceneNames.h"
#include "game/common/StoreKeys.h"

namespace bw::game {

void Loading::Start() { StartCoroutine(LoadStoredScene()); }

Routine Loading::LoadStoredScene() {
  int lvl = world().store().GetInt(keys::kLoadLevel);
  world().log().Info(std::to_string(lvl));
  auto load = world().scenes().LoadSceneAsync(lvl);
  if (!load) {
    // A stored index outside the build list would leave the player on this screen for good;
    // the start screen is the safe way back in.
    load = world().scenes().LoadSceneAsync(scenes::kStartScreen);
    if (!load) co_return;
  }
  while (!load->isDone()) {
    if (LoadBar) LoadBar->SetFillAmount(load->progress());
    co_await NextFrame{};
  }
}

}  // namespace bw::game
