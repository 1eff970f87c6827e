/*
 * Turns a step number into a call on the GameEngine that shares its object. A request stores the
 * number and runs it at once, while the closed and failed-to-load handlers run whatever number is
 * stored at that time.
 */
#include "game/flow/CallAndShowInterstitial.h"

#include "engine/core/World.h"
#include "game/flow/GameEngine.h"

namespace bw::game {

void CallAndShowInterstitial::RequestReklam(int x) {
  whatDo = x;
  DoNext();
}

void CallAndShowInterstitial::DoNext() {
  auto* engine = GetComponent<GameEngine>();
  if (!engine) return;
  // The number is a plain int that other code also sets directly, so values outside 0 to 2 do
  // nothing.
  switch (whatDo) {
    case kRestart: engine->Restart(); break;
    case kNext: engine->LoadNextLevel(); break;
    case kMenu: engine->ReturnToMenu(); break;
    default: break;
  }
}

void CallAndShowInterstitial::HandleOnAdLoaded() {
  world().log().Info("HandleAdLoaded event received");
  ShowOnce = true;
}

void CallAndShowInterstitial::HandleOnAdFailedToLoad() { DoNext(); }

void CallAndShowInterstitial::HandleOnAdOpened() { world().log().Info("HandleAdOpened event received"); }

void CallAndShowInterstitial::HandleOnAdClosed() {
  world().log().Info("HandleAdClosed event received");
  DoNext();
}

void CallAndShowInterstitial::HandleOnAdLeavingApplication() {
  world().log().Info("HandleAdLeavingApplication event received");
}

}  // namespace bw::game
