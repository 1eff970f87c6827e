/*
 * Stops world time while the panel is enabled and puts back the scale it found, so 0.5 returns as
 * 0.5.
 */
#include "game/publisher/QP_PausePanelController.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace bw::game {

void QP_PausePanelController::OnEnable() {
  PauseTimeScale = world().time().timeScale();
  world().time().SetTimeScale(0);
  if (Button* button = GetComponentInChildren<Button>(true)) {
    button->interactable = false;
    StartCoroutine(ReleaseButton());
  }
}

void QP_PausePanelController::OnDisable() { world().time().SetTimeScale(PauseTimeScale); }

Routine QP_PausePanelController::ReleaseButton() {
  // Real seconds, because OnEnable has set the time scale to 0. The button is looked up afresh
  // since it may be gone after the wait.
  co_await WaitRealSeconds{kButtonDelay};
  if (Button* button = GetComponentInChildren<Button>(true)) button->interactable = true;
}

}  // namespace bw::game
