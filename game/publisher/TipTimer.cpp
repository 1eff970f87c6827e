/*
 * Runs a repeating reminder as a chain of routines: Schedule waits and calls ShowTip, which starts
 * both the button's countdown and the next Schedule.
 */
#include "game/publisher/TipTimer.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/publisher/QP_CanvasController.h"

namespace bw::game {

void TipTimer::Start() {
  if (transform().childCount() > 0) TipPanel = &transform().GetChild(0)->gameObject();
  // The true argument lets the search find a label on an inactive object.
  if (Confirm_btn) Confirm_Text = Confirm_btn->GetComponentInChildren<Text>(true);
  if (TipPanel) TipPanel->SetActive(false);
  if (Confirm_btn) Confirm_btn->onClick.AddListener(Ref<Object>(this), [this] { Confirm(); });
  StartCoroutine(Schedule(kFirstTip));
}

void TipTimer::ShowTip() {
  if (TipPanel) TipPanel->SetActive(true);
  if (Confirm_btn) Confirm_btn->interactable = false;
  StartCoroutine(Countdown());
  // The next wait runs from this showing, not from the confirm press, so tips come at about 60,
  // 108 and 156 seconds.
  StartCoroutine(Schedule(kInterval));
}

void TipTimer::Confirm() {
  QP_CanvasController::Of(world()).ShowPausePanel.Invoke(kContinueGame);
  if (TipPanel) TipPanel->SetActive(false);
}

Routine TipTimer::Schedule(float delay) {
  co_await WaitSeconds{delay};
  ShowTip();
}

Routine TipTimer::Countdown() {
  // Shows 3, 2, 1 for a second each.
  for (int i = kCountdown; i >= 1; --i) {
    if (Confirm_Text) Confirm_Text->text = std::to_string(i);
    co_await WaitSeconds{1};
  }
  if (Confirm_Text) Confirm_Text->text = kConfirm;
  if (Confirm_btn) Confirm_btn->interactable = true;
}

}  // namespace bw::game
