/*
 * Prepares the stored settings when the menu starts, then turns button presses into scene loads
 * and panel switches. Start takes level 1's progress key as the sign of an earlier run and either
 * writes defaults or applies what is stored. Opening and resuming both leave the build index and
 * stage in the store before they load the next scene. The current page index outlives closing the
 * level select.
 */
#include "game/flow/MainMenu.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Store.h"
#include "engine/render/QualitySettings.h"
#include "game/common/SceneError.h"
#include "game/common/SceneNames.h"
#include "game/common/StoreKeys.h"
#include "game/common/Visibility.h"
#include "game/flow/LevelButton.h"
#include "game/flow/StoredProgress.h"
#include "game/publisher/QPADManager.h"
#include "game/truck/QualityProfile.h"

namespace bw::game {

// The sum is widened first so two large int figures cannot overflow. 2048 + 1024 = 3072 MB gives
// level 1 on any processor; 2000 + 1000 = 3000 MB gives level 1 with four cores but 0 with two.
int MainMenu::QualityFor(const DeviceFigures& device) {
  const long long memory = static_cast<long long>(device.systemMemoryMB) + device.graphicsMemoryMB;
  if (memory >= 5001) return 3;
  if (memory >= 4001) return 2;
  if (memory >= 3001) return 1;
  if (memory >= 1001 && device.processorCount >= 3) return 1;
  return 0;
}

std::vector<int> MainMenu::StageCounts() const {
  std::vector<int> counts;
  if (!StageMain) return counts;
  for (const LevelButton* button : StageMain->GetComponentsInChildren<LevelButton>(true)) {
    const std::optional<StageAddress> at = LevelButton::AddressOf(button->gameObject());
    if (!at) continue;
    // Levels may turn up in any order and with gaps: buttons for level 1 stage 0 and level 3 stage
    // 4 give {1, 0, 5}. AddressOf rejects levels below 1, so the index stays valid.
    if (counts.size() < static_cast<size_t>(at->level)) counts.resize(static_cast<size_t>(at->level), 0);
    int& count = counts[static_cast<size_t>(at->level - 1)];
    // The highest stage number decides, not the number of buttons, so a missing button in between
    // still counts.
    count = std::max(count, at->stage + 1);
  }
  return counts;
}

void MainMenu::Start() {
  world().time().SetTimeScale(1.f);
  if (world().store().HasKey(Numbered(keys::kLevelPrefix, 1)))
    ApplyStoredSettings();
  else
    FirstRun();
  // Read after either branch, so a first run's defaults are already in the store.
  const StoredProgress progress(world().store(), StageCounts());
  for (const std::string& line : progress.OddValues(world().scenes().sceneCountInBuildSettings()))
    world().log().Warning(line);
  if (!progress.Continue()) Show(devamBut, false);
}

void MainMenu::FirstRun() {
  Store& store = world().store();
  store.SetInt(Numbered(keys::kLevelPrefix, 1), 0);
  store.SetInt(keys::kVbr, 1);
  store.SetInt(keys::kVlm, 0);
  store.SetInt(keys::kSteer, 0);
  store.SetFloat(keys::kSens, 0.5f);
  // A quality chosen in options survives a reset of the progress.
  if (store.HasKey(keys::kQlty)) return;
  const int quality = QualityFor(DeviceInfo::Of(world()).figures());
  store.SetInt(keys::kQlty, quality);
  ApplyQuality(quality);
}

void MainMenu::ApplyStoredSettings() {
  Store& store = world().store();
  // A fraction there is no quality level: level 0, as the progress check names it.
  ApplyQuality(store.FindInt(keys::kQlty).value_or(0));
  world().audio().SetPaused(store.GetInt(keys::kVlm) == 1);
  // The options panel shows the wheel for a method it does not know, while the truck would tilt;
  // putting the wheel in the store makes both say the same.
  if (store.HasKey(keys::kSteer)) {
    const std::optional<int> steer = store.FindInt(keys::kSteer);
    if (!steer || *steer < 0 || *steer > 2) {
      world().log().Warning((steer ? "Steer " + std::to_string(*steer) + " is no steering method"
                                   : std::string("Steer holds a fraction")) +
                            "; the wheel is used");
      store.SetInt(keys::kSteer, 0);
    }
  }
}

void MainMenu::ApplyQuality(int level) {
  // Only the applied level is clamped; an out-of-range number stays in the store as it is.
  level = std::clamp(level, QualitySettings::kLowest, QualitySettings::kHighest);
  QualityProfile::ApplyToEngine(world(), level);
}

void MainMenu::OpenStage(int stage, int level) {
  Store& store = world().store();
  // Both values must be stored before the load, because the loading scene reads its target from
  // the store when it starts.
  store.SetInt(keys::kLoadLevel, scenes::BuildIndexOfLevel(level));
  store.SetInt(keys::kStage, stage);
  world().log().Info(std::to_string(scenes::BuildIndexOfLevel(level)));
  world().scenes().LoadScene(scenes::kLoading);
}

void MainMenu::ResumeGame() {
  Store& store = world().store();
  const std::optional<StoredProgress::Resume> resume = StoredProgress(store, StageCounts()).Continue();
  if (!resume) {
    world().log().Warning("nothing to continue");
    return;
  }
  store.SetInt(keys::kLoadLevel, resume->buildIndex);
  // The stored stage stands; only one the level has not opened (or a fraction) is put right.
  if (store.FindInt(keys::kStage) != resume->stage) store.SetInt(keys::kStage, resume->stage);
  world().scenes().LoadScene(scenes::kLoading);
}

void MainMenu::ShowPage(int page) {
  // A page of -1 matches no index and so hides them all.
  for (size_t i = 0; i < Stages.size(); ++i) Show(Stages[i], static_cast<int>(i) == page);
}

// Shows the page last looked at but hides no other, so it relies on the rest being hidden already.
void MainMenu::NewGame() {
  if (currentStage >= 0 && currentStage < static_cast<int>(Stages.size()))
    Show(Stages[static_cast<size_t>(currentStage)], true);
  Show(StageMain, true);
}

void MainMenu::NexStage(int i) {
  const int pages = static_cast<int>(Stages.size());
  if (pages == 0) return;
  // Stepping past either end wraps: with three pages, 2 + 1 goes to 0 and 0 - 1 goes to 2. A
  // bigger overshoot also lands on the end page, not on a remainder.
  currentStage += i;
  if (currentStage > pages - 1)
    currentStage = 0;
  else if (currentStage < 0)
    currentStage = pages - 1;
  ShowPage(currentStage);
}

void MainMenu::CloseStages() {
  ShowPage(-1);
  Show(StageMain, false);
}

void MainMenu::ChangeStage() {
  if (!StageMain || StageMain->transform().childCount() < 2) {
    SceneError(*this, "StageMain needs its two views as its first two children");
    return;
  }
  GameObject& first = StageMain->transform().GetChild(0)->gameObject();
  GameObject& second = StageMain->transform().GetChild(1)->gameObject();
  // Read before either view changes; both are set from it, so exactly one is active afterwards
  // even if they started out alike.
  const bool firstShown = first.activeSelf();
  first.SetActive(!firstShown);
  second.SetActive(firstShown);
}

void MainMenu::OptionsToggle() {
  if (Options) Options->SetActive(!Options->activeSelf());
}

void MainMenu::QuitGame() { QPADManager::VantorExit(world()); }

}  // namespace bw::game
