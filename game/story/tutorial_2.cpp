#include "game/story/tutorial_2.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/common/SceneError.h"
#include "game/common/StoreKeys.h"
#include "game/common/Visibility.h"
#include "game/flow/StageReport.h"
#include "game/logging/Hooker.h"
#include "game/logging/TreeHookFinder.h"
#include "game/truck/HandHint.h"
#include "game/story/TutorialSteps.h"
#include "game/truck/buttondikkat.h"

namespace bw::game {

namespace {
constexpr int kOpensLevel = 2;
}

void tutorial_2::Start() {
  SetInteractable(wrenchb, false);
  SetInteractable(wrenchs, false);
  if (!wrenchb || !wrenchs || !hook || !searcher)
    SceneError(*this, "tutorial_2 needs wrenchb, wrenchs, hook and searcher; the lesson skips what is missing");
}

void tutorial_2::OnTriggerEnter(Collider& other) {
  if (once || !IsTruck(other)) return;
  once = true;
  Show(hookShow, true);
  SetInteractable(wrenchb, true);
  SetInteractable(wrenchs, true);
}

void tutorial_2::Update() {
  const bool hooked = hook && hook->Connected;
  const bool searching = searcher && searcher->Searching;
  if (once && !hooked && !searching) {
    if (wrenchb) wrenchb->gameObject().GetOrAddComponent<buttondikkat>();
    return;
  }
  StopPulse();
  if (hooked && !hooker && !hintFailed_) {
    hooker = MakeHandHint(*this, HookObj, objStart, objTarget, objTarget ? objTarget->parent() : nullptr,
                          kWinchHintScale);
    hintFailed_ = !hooker;
  }
  // Fully home only: a winch eased off short of the end has not been learnt yet.
  if (wrenchs && wrenchs->value() == 1.f) Finish();
}

void tutorial_2::StopPulse() {
  if (!wrenchb) return;
  auto* pulse = wrenchb->GetComponent<buttondikkat>();
  if (!pulse) return;
  // Off at once, so it cannot swell the button again before it is gone at the end of the frame.
  pulse->SetEnabled(false);
  world().Destroy(*pulse);
  wrenchb->transform().SetLocalScale(Vector3::one());
  Show(hookShow, false);
}

void tutorial_2::Finish() {
  world().log().Info("crane lesson taken: the winch is home");
  PulseGasPedal(world());
  // Opens the next level without taking back progress already made in it.
  Store& store = world().store();
  const std::string next = Numbered(keys::kLevelPrefix, kOpensLevel);
  if (!store.HasKey(next)) store.SetInt(next, 0);
  if (hooker) world().Destroy(*hooker);
  hooker = nullptr;
  world().Destroy(gameObject());
}

}  // namespace bw::game
