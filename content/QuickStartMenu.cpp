#include "content/QuickStartMenu.h"

#include "engine/core/World.h"
#include "engine/platform/Store.h"
#include "game/common/SceneNames.h"
#include "game/common/StoreKeys.h"

namespace bw::content {

void QuickStartMenu::Start() {
  world().time().SetTimeScale(1.f);
  world().store().SetInt(game::keys::kLoadLevel, game::scenes::BuildIndexOfLevel(1));
  world().store().SetInt(game::keys::kStage, 0);
  world().scenes().LoadScene(game::scenes::kLoading);
}

}  // namespace bw::content
