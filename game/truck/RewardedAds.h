#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace bw::game {

// The engine-heat reset on the truck: the heat-reset control (ShowInters) or a rewarded video
// watched to the end puts the engine back at heat 0. The Handle* callbacks are what a
// rewarded-video provider calls; the provider's sender and event data carry nothing used here.
class RewardedAds : public ComponentOf<RewardedAds> {
 public:
  static constexpr float kRetryWait = 5.f;  // real seconds a failed load is waited out

  bool ShowOnce = false;  // a video has been asked for
  bool Ready = false;     // a video is available
  Ref<GameObject> SkipObj;  // the heat-reset control
  bool tryOnce = false;   // a failed load is being waited out

  void ShowInters();
  void RequestRewardBasedVideo() { ShowOnce = true; }

  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoLeftApplication();
  void HandleRewardBasedVideoFailedToLoad();

 private:
  Routine ClearRetryLatch();
};

}  // namespace bw::game
