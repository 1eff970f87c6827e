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
  if (lvl < 0 || lvl >= world().scenes().sceneCountInBuildSettings()) {
    // A stored index that names no scene would leave the player on this screen for good; the
    // main menu is where a player can go on from.
    world().log().Error("LoadLevel " + std::to_string(lvl) + " names no scene; loading the main menu");
    lvl = scenes::kMainMenu;
  }
  auto load = world().scenes().LoadSceneAsync(lvl);
  if (!load) co_return;
  while (!load->isDone()) {
    if (LoadBar) LoadBar->SetFillAmount(load->progress());
    co_await NextFrame{};
  }
}

}  // namespace bw::game
