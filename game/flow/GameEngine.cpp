#include "game/flow/GameEngine.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Store.h"
#include "game/common/SaturatingAdd.h"
#include "game/common/SceneNames.h"
#include "game/common/StoreKeys.h"
#include "game/common/Visibility.h"
#include "game/flow/CallAndShowInterstitial.h"
#include "game/truck/HandHint.h"
#include "game/truck/PlayerTruck.h"
#include "game/truck/ZVC_CarControllerV3.h"

namespace bw::game {

int GameEngine::BuildIndex() const { return gameObject().scene().buildIndex(); }

void GameEngine::Start() {
  Store& store = world().store();
  Stage = StoredStage();
  store.SetInt(keys::kPlayedLastlevel, BuildIndex());
  world().time().SetTimeScale(1.f);
  if (!ManuelStage) ActivateStage();
  BuildGearHint();
  world().audio().SetPaused(store.GetInt(keys::kVlm) == 1);
}

// The stored stage kept within this level's stages, so Stage + 1 is always a stage number and
// progress written from it is never past the level's end.
int GameEngine::StoredStage() {
  const int stored = world().store().GetInt(keys::kStage);
  const int stage = std::clamp(stored, 0, std::max(MaxStage - 1, 0));
  if (stage != stored)
    world().log().Warning("Stage " + std::to_string(stored) + " is no stage of this level's " +
                          std::to_string(MaxStage) + "; playing stage " + std::to_string(stage));
  return stage;
}

void GameEngine::ActivateStage() {
  for (size_t i = 0; i < Stages.size(); ++i) Show(Stages[i], static_cast<int>(i) == Stage);
}

void GameEngine::BuildGearHint() {
  if (!Handlegear) return;
  GameObject* hint =
      MakeHandHint(*this, Handlegear, GearStartPos, GearEndPos, GearEndPos ? GearEndPos->parent() : nullptr, kHintScale);
  if (!hint) return;
  if (ZVC_CarControllerV3* truck = PlayerTruck(world())) truck->DikkatHandle = hint;
  // Shown by the heat warning when it points at the knob.
  hint->SetActive(false);
}

void GameEngine::Update() {
  if (world().input().GetKeyDown("n")) FinishStage();
}

void GameEngine::MenuToggle() {
  if (MenuShown()) {
    if (cantclose) return;
    Show(Menu, false);
    Show(Options, false);
    world().time().SetTimeScale(1.f);
  } else {
    Show(Menu, true);
    world().time().SetTimeScale(0.f);
    Show(reloadObj, world().store().HasKey(keys::kPPX));
  }
}

void GameEngine::FinishStage() {
  if (FailedObj && FailedObj->activeSelf()) return;
  Show(ResumeLevel, false);
  Show(reloadObj, false);
  cantclose = true;
  if (!MenuShown()) {
    Show(Menu, true);
    world().time().SetTimeScale(0.f);
  }
  LevelNo = scenes::LevelOfBuildIndex(BuildIndex());
  RecordProgress();
  StartCoroutine(ShowFinishPanel());
}

void GameEngine::RecordProgress() {
  Store& store = world().store();
  if (Stage + 1 < MaxStage) {
    std::string key = Numbered(keys::kLevelPrefix, LevelNo);
    // Progress only ever goes up. A value past the level's last stage counts as that stage, so
    // it is left alone rather than written back lower.
    const int stored = store.GetInt(key);
    const int progress = std::min(stored, MaxStage - 1);
    if (progress != stored)
      world().log().Warning(key + " " + std::to_string(stored) + " is past this level's last stage; it counts as " +
                            std::to_string(progress));
    if (progress < Stage + 1) store.SetInt(key, Stage + 1);
  } else {
    std::string next = Numbered(keys::kLevelPrefix, LevelNo + 1);
    if (!store.HasKey(next)) store.SetInt(next, 0);
  }
}

Routine GameEngine::ShowFinishPanel() {
  Show(PassedObj, true);
  // Real time: the open menu has stopped game time.
  co_await WaitRealSeconds{kNextControlDelay};
  // From now on the panel's way on is the next stage, whether Next is pressed or its wait bar
  // runs out.
  if (auto* next = GetComponent<CallAndShowInterstitial>()) next->whatDo = CallAndShowInterstitial::kNext;
  Show(NextLevel, true);
}

void GameEngine::LevelFailed() {
  if (PassedObj && PassedObj->activeInHierarchy()) return;
  StartCoroutine(FailAfterDelay());
}

void GameEngine::LevelFailed(const std::string& cause) {
  if (PassedObj && PassedObj->activeInHierarchy()) return;
  // Later reports are usually consequences of the first (a truck that overheats in a gully), and
  // a panel already up keeps the line it shows.
  const bool panelUp = FailedObj && FailedObj->activeSelf();
  if (failureCause_.empty() && !panelUp) failureCause_ = cause;
  LevelFailed();
}

Routine GameEngine::FailAfterDelay() {
  // Game time: a finish that stops time meanwhile keeps this panel from ever showing.
  co_await WaitSeconds{kFailureDelay};
  cantclose = true;
  if (failCause && !failureCause_.empty()) failCause->text = failureCause_;
  Show(FailedObj, true);
  Show(ResumeLevel, false);
  MenuToggle();
  Show(failReload, world().store().HasKey(keys::kPPX));
}

void GameEngine::OptionsTogge() {
  if (Options) Options->SetActive(!Options->activeSelf());
}

void GameEngine::ReloadCheckpoint() {
  world().store().SetInt(keys::kCheckPoint, 1);
  if (auto* dispatcher = GetComponent<CallAndShowInterstitial>()) {
    dispatcher->whatDo = 0;
    dispatcher->DoNext();
  }
}

void GameEngine::Restart() { world().scenes().LoadScene(scenes::kLoading); }

void GameEngine::LoadNextLevel() {
  Store& store = world().store();
  if (Stage + 1 < MaxStage) {
    store.SetInt(keys::kStage, Stage + 1);
    store.SetInt(keys::kLoadLevel, BuildIndex());
  } else {
    store.SetInt(keys::kStage, 0);
    // After the last level the way on is the main menu.
    const int next = BuildIndex() + 1;
    store.SetInt(keys::kLoadLevel, next < world().scenes().sceneCountInBuildSettings() ? next : scenes::kMainMenu);
  }
  world().scenes().LoadScene(scenes::kLoading);
}

void GameEngine::ReturnToMenu() {
  world().store().SetInt(keys::kLoadLevel, scenes::kMainMenu);
  world().scenes().LoadScene(scenes::kLoading);
}

int GameEngine::NetEarnings() const {
  int price = 0;
  if (Stage >= 0 && Stage < static_cast<int>(prices.size())) price = prices[static_cast<size_t>(Stage)];
  return price - dmgpen - timepen;
}

void GameEngine::finwaiter() {
  if (Stage < 0 || Stage >= static_cast<int>(prices.size()))
    world().log().Warning("No price for stage " + std::to_string(Stage) + "; its price counts as 0");
  StartCoroutine(FinishTally());
}

Routine GameEngine::FinishTally() {
  int net = NetEarnings();
  int price = net + dmgpen + timepen;
  Store& store = world().store();
  store.SetInt(keys::kMoney, SaturatingAdd(store.GetInt(keys::kMoney), net));
  co_await WaitRealSeconds{0.5f};
  if (pricet) pricet->text = "+ " + std::to_string(price) + " " + pricet->text;
  co_await WaitRealSeconds{0.1f};
  if (dmgt) dmgt->text = "- " + std::to_string(dmgpen) + " " + dmgt->text;
  co_await WaitRealSeconds{0.1f};
  if (timet) timet->text = "- " + std::to_string(timepen) + " " + timet->text;
  co_await WaitRealSeconds{0.1f};
  if (totalt) totalt->text = totalt->text + " : " + std::to_string(net);
  co_await WaitRealSeconds{0.1f};
}

void GameEngine::MakeItDouble() {
  Store& store = world().store();
  store.SetInt(keys::kMoney, SaturatingAdd(store.GetInt(keys::kMoney), NetEarnings()));
}

}  // namespace bw::game
