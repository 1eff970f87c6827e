#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace bw::game {

// The level controller on the level's "Canvas": activates the chosen stage, runs the in-level
// menu, ends stages as passed or failed, records progress and money, and moves on through the
// "Loading" scene.
class GameEngine : public ComponentOf<GameEngine> {
 public:
  // The hint's scale under the knob panel, as the scene was laid out for it.
  static constexpr Vector3 kHintScale{6.860817f, 0.7632764f, 3.03127f};
  static constexpr float kFailureDelay = 2.f;      // game seconds
  static constexpr float kNextControlDelay = 0.5f;  // real seconds

  Ref<GameObject> Handlegear;
  Ref<Transform> GearStartPos;
  Ref<Transform> GearEndPos;
  std::vector<Ref<GameObject>> Trucks;
  bool ManuelStage = false;
  std::vector<Ref<GameObject>> Stages;
  Ref<GameObject> Menu;
  Ref<GameObject> NextLevel;
  Ref<GameObject> ResumeLevel;
  Ref<GameObject> Options;
  Ref<GameObject> FailedObj;
  Ref<GameObject> PassedObj;
  int MaxStage = 0;
  int Stage = 0;
  int LevelNo = 0;
  bool cantclose = false;
  std::vector<int> prices;
  int dmgpen = 0;
  int timepen = 0;
  Ref<Text> pricet;
  Ref<Text> dmgt;
  Ref<Text> timet;
  Ref<Text> totalt;
  Ref<GameObject> finTexts;
  std::shared_ptr<Texture> FanTexture;
  Ref<GameObject> reloadObj;
  std::shared_ptr<Texture> TempTexture;
  // The failure panel's line that names why the stage failed; left alone when no cause is given.
  Ref<Text> failCause;
  // The failure panel's own reload-checkpoint control: the panel covers the menu's.
  Ref<GameObject> failReload;

  void Start() override;
  void Update() override;

  void MenuToggle();
  void FinishStage();
  void LevelFailed();
  // A failure that says why ("Overheated"); the first named cause of the stage is the one shown.
  void LevelFailed(const std::string& cause);
  void OptionsTogge();
  void ReloadCheckpoint();
  void Restart();
  void LoadNextLevel();
  void ReturnToMenu();
  void finwaiter();
  void MakeItDouble();

  // Earnings of the current stage after penalties.
  int NetEarnings() const;
  // Why the stage failed, as the failure panel shows it; empty when no cause was named.
  const std::string& failureCause() const { return failureCause_; }

 private:
  int StoredStage();
  void ActivateStage();
  void BuildGearHint();
  void RecordProgress();
  bool MenuShown() const { return Menu && Menu->activeSelf(); }
  int BuildIndex() const;
  Routine ShowFinishPanel();
  Routine FailAfterDelay();
  Routine FinishTally();

  std::string failureCause_;
};

}  // namespace bw::game
