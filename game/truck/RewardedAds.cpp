/*
 * Cools the truck's engine to zero as a reward and keeps a few flags in step with the video
 * events. Loading sets Ready, and opening, starting or closing clears it; closing or a failed load
 * sets ShowOnce. ShowInters hides its object and grants the reward directly, without waiting for a
 * video event.
 */
#include "game/truck/RewardedAds.h"

#include "engine/core/World.h"
#include "game/common/Visibility.h"
#include "game/truck/PlayerTruck.h"
#include "game/truck/ZVC_CarControllerV3.h"

namespace bw::game {

void RewardedAds::ShowInters() {
  Show(SkipObj, false);
  HandleRewardBasedVideoRewarded();
}

void RewardedAds::HandleRewardBasedVideoRewarded() {
  // With no tagged truck, or none with a controller, the reward is silently dropped.
  if (ZVC_CarControllerV3* truck = PlayerTruck(world())) truck->EngineHeat = 0.f;
}

void RewardedAds::HandleRewardBasedVideoLoaded() {
  Ready = true;
  world().log().Info("HandleRewardBasedVideoLoaded event received");
}

void RewardedAds::HandleRewardBasedVideoOpened() {
  Ready = false;
  world().log().Info("HandleRewardBasedVideoOpened event received");
}

void RewardedAds::HandleRewardBasedVideoStarted() {
  Ready = false;
  world().log().Info("HandleRewardBasedVideoStarted event received");
}

void RewardedAds::HandleRewardBasedVideoClosed() {
  Ready = false;
  ShowOnce = true;
  world().log().Info("HandleRewardBasedVideoClosed event received");
}

void RewardedAds::HandleRewardBasedVideoLeftApplication() {
  world().log().Info("HandleRewardBasedVideoLeftApplication event received");
}

void RewardedAds::HandleRewardBasedVideoFailedToLoad() {
  // While tryOnce is set, further failures are ignored, so a burst of them starts a single timer.
  if (tryOnce) return;
  ShowOnce = true;
  tryOnce = true;
  StartCoroutine(ClearRetryLatch());
}

Routine RewardedAds::ClearRetryLatch() {
  // The latch is released only after this wait; the next failure after that is handled afresh.
  co_await WaitRealSeconds{kRetryWait};
  tryOnce = false;
}

}  // namespace bw::game
