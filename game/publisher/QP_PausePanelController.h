#pragma once

#include "engine/core/Component.h"

namespace bw::game {

// On a pause panel: the game stands still while the panel shows, and the panel's button only
// answers after a moment of real time, so a tap meant for the game does not dismiss it unseen.
class QP_PausePanelController : public ComponentOf<QP_PausePanelController> {
 public:
  static constexpr const char* PanelName = "QP_PausePanel";
  static constexpr float kButtonDelay = 2;  // real seconds

  float PauseTimeScale = 1;  // what the time scale was when the panel showed

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine ReleaseButton();
};

}  // namespace bw::game
