#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace bw {
struct DeviceFigures;
}

namespace bw::game {

// The main menu's controller on its "Canvas": sets the defaults on a first run and the stored
// quality and sound otherwise, and runs continue, the level select, options and quit. Every way
// into a level goes through the scene "Loading", told by the store what to load.
class MainMenu : public ComponentOf<MainMenu> {
 public:
  // The controls the menu's own code and the autopilot look for.
  static constexpr const char* kNewGameButton = "NewGameButton";

  std::vector<Ref<GameObject>> Stages;  // the level-select pages, one shown at a time
  Ref<GameObject> ResumeGameButton;
  Ref<GameObject> Options;
  Ref<GameObject> StageMain;  // its first two children are the two views ChangeStage swaps
  int currentStage = 0;
  Ref<GameObject> devamBut;  // continue

  void Start() override;

  void OpenStage(int stage, int level);
  void ResumeGame();
  void NewGame();
  void NexStage(int i);
  void CloseStages();
  void ChangeStage();
  void OptionsToggle();
  void QuitGame();

  // The quality level a first run picks for a device: more memory, more detail.
  static int QualityFor(const DeviceFigures& device);
  // Stage counts of the levels the level select offers, from its buttons: [n - 1] is level n's.
  std::vector<int> StageCounts() const;

 private:
  void FirstRun();
  void ApplyStoredSettings();
  void ApplyQuality(int level);
  void ShowPage(int page);
};

}  // namespace bw::game
