#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace bw::game {

// The next-step dispatcher beside the level controller: panel controls pick a step by number.
class CallAndShowInterstitial : public ComponentOf<CallAndShowInterstitial> {
 public:
  enum Step { kRestart = 0, kNext = 1, kMenu = 2 };

  int whatDo = kRestart;
  Ref<GameObject> AdsPanel;
  bool ShowOnce = false;

  void RequestReklam(int x);
  void DoNext();
  void RequestInterstitial() {}  // interstitials are dispatched by the publisher layer instead

  // Handlers for an interstitial-ad source.
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad();
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication();
};

}  // namespace bw::game
