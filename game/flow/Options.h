#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace bw::game {

// The options panel, in the main menu and in every level's menu: steering sensitivity, graphics
// quality, sound, vibration and the steering method. The store is its state: every change is
// written at once, and quality, sound and steering also take effect at once (on the truck too
// when one is driving). The lists' and toggles' positions are the stored values, so the order of
// their entries in the data is what each stored number means.
class Options : public ComponentOf<Options> {
 public:
  // Real seconds before the lists take changes: what set-up puts into them is not a choice.
  static constexpr float kUnlockDelay = 0.01f;
  static constexpr float kFirstRunSens = 0.5f;
  // Entries of the sound and vibration lists.
  static constexpr int kSoundOff = 1;
  static constexpr int kVibrationOn = 1;

  Ref<Slider> sens;
  Ref<Dropdown> quality;
  Ref<Dropdown> volume;
  Ref<Dropdown> vibration;
  // 0 on-screen wheel, 1 left and right buttons, 2 tilt.
  std::vector<Ref<Toggle>> Methods;

  // Set-up runs once, the first time the panel shows.
  void Awake() override;
  void OnEnable() override;

  void ChangeSens();
  void ChangeQuality();
  void ChangeVolume();
  void ChangeVibration();
  // Toggle y changed; the one switched on becomes the steering method, the others go off.
  void Methoder(int y);
  void Close();

  // The lists and toggles have been unlocked after set-up.
  bool unlocked() const { return unlocked_; }

 private:
  void ShowStoredValues();
  void SetListsInteractable(bool on);
  Routine UnlockAfterSetUp();

  bool unlocked_ = false;
};

}  // namespace bw::game
