#include "content/QuickStartMenu.h"

#include "engine/core/World.h"
#include "engine/platform/Store.h"
#include "game/common/SceneNames.h"
#include "game/common/StoreKeys.h"

namespace bw::content {

// Before any Start: the notice on the menu takes the failure when it starts.
void QuickStartMenu::Awake() { stay_ = !world().scenes().loadFailure().empty(); }

void QuickStartMenu::Start() {
  world().time().SetTimeScale(1.f);
  if (!stay_) Play();
}

void QuickStartMenu::Play() {
  world().store().SetInt(game::keys::kLoadLevel, game::scenes::BuildIndexOfLevel(1));
  world().store().SetInt(game::keys::kStage, 0);
  world().scenes().LoadScene(game::scenes::kLoading);
}

}  // namespace bw::content
