#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace bw::game {

// The play-time reminder: a while after it starts, and then at a steady interval of game time,
// it shows its tip panel (its object's first child). The confirm button counts down before it
// can be pressed; pressing it opens the start canvas's pause panel to continue the game.
class TipTimer : public ComponentOf<TipTimer> {
 public:
  static constexpr float kFirstTip = 60;  // seconds of game time
  static constexpr float kInterval = 48;
  static constexpr int kCountdown = 3;
  static constexpr const char* kConfirm = "确认";
  static constexpr const char* kContinueGame = "继续游戏";

  Ref<GameObject> TipPanel;  // set at start
  Ref<Button> Confirm_btn;
  Ref<Text> Confirm_Text;    // set at start

  void Start() override;

  void ShowTip();

 private:
  void Confirm();
  Routine Schedule(float delay);
  Routine Countdown();
};

}  // namespace bw::game
