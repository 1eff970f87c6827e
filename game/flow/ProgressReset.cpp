/*
 * Turns key presses into a two-step wipe, with the panel's active state as the one record of
 * whether the question is open. The first press shows the panel, and the next one finds asking()
 * true and goes on to Confirm.
 */
#include "game/flow/ProgressReset.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Store.h"
#include "game/common/SceneError.h"
#include "game/common/Visibility.h"

namespace bw::game {

void ProgressReset::Update() {
  const Input& input = world().input();
  if (input.GetKeyDown(kKey)) {
    if (asking())
      Confirm();
    else
      Ask();
  } else if (asking() && input.GetKeyDown("escape")) {
    Cancel();
  }
}

void ProgressReset::Ask() {
  // With no panel asking() stays false, so repeated presses end here and never reach Confirm.
  if (!panel) {
    SceneError(*this, "no panel to ask before wiping the progress; nothing is wiped");
    return;
  }
  Show(panel, true);
}

void ProgressReset::Confirm() {
  // The keys go before the load, so the reloaded scene finds none of the old progress.
  world().store().DeleteAll();
  world().log().Info("every stored key deleted");
  // The menu starts again as on a first run, with the defaults back.
  world().scenes().LoadScene(gameObject().scene().buildIndex());
}

void ProgressReset::Cancel() { Show(panel, false); }

}  // namespace bw::game
