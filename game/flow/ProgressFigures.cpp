/*
 * Rebuilds the money and stage texts from the store, taking the stage totals from the main menu's
 * buttons. It keeps no copy, so enabling and starting both run the same refresh.
 */
#include "game/flow/ProgressFigures.h"

#include <string>

#include "engine/core/World.h"
#include "engine/platform/Store.h"
#include "game/common/OnCanvas.h"
#include "game/common/StoreKeys.h"
#include "game/flow/MainMenu.h"
#include "game/flow/StoredProgress.h"

namespace bw::game {

void ProgressFigures::OnEnable() { Refresh(); }
// Again once the menu has written a first run's defaults.
void ProgressFigures::Start() { Refresh(); }

void ProgressFigures::Refresh() {
  const Store& store = world().store();
  if (money) money->text = std::to_string(store.GetInt(keys::kMoney));
  const MainMenu* menu = OnCanvas<MainMenu>(world());
  // With no menu on the canvas the counts are empty, and the texts are still written.
  const StoredProgress progress(store, menu ? menu->StageCounts() : std::vector<int>{});
  for (size_t i = 0; i < levels.size(); ++i) {
    if (!levels[i]) continue;
    const int level = static_cast<int>(i) + 1;
    levels[i]->text = std::to_string(progress.Done(level)) + " / " + std::to_string(progress.stages(level));
  }
}

}  // namespace bw::game
