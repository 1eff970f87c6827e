/*
 * Fills a bar and then calls DoNext on the component at the root of its hierarchy.
 */
#include "game/ambient/WaitBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/common/SceneError.h"
#include "game/flow/CallAndShowInterstitial.h"

namespace bw::game {

void WaitBar::Start() {
  if (Image* bar = Bar.get()) bar->SetFillAmount(0.f);
  timer = 0.f;
}

void WaitBar::Update() {
  // The timer is a share of the wait, not seconds: a 0.02 s frame adds 0.002.
  timer += world().time().unscaledDeltaTime() / kSeconds;
  if (Image* bar = Bar.get()) bar->SetFillAmount(timer);
  if (timer < 1.f) return;
  if (auto* next = transform().root().gameObject().GetComponent<CallAndShowInterstitial>()) {
    next->DoNext();
  } else if (!warned_) {
    // This branch is reached every frame once the bar is full, so the flag limits it to one
    // warning.
    warned_ = true;
    SceneWarning(*this, "the wait bar's hierarchy has no CallAndShowInterstitial at its root");
  }
}

}  // namespace bw::game
