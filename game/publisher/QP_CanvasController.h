#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace bw::game {

// The start screen's canvas: a home panel whose start button loads the main menu behind a
// loading bar, then a pause panel that lets the player in. The one live canvas survives scene
// changes, and its pause panel serves again whenever anyone raises ShowPausePanel (the play-time
// tip's "continue").
class QP_CanvasController : public ComponentOf<QP_CanvasController> {
 public:
  static constexpr const char* kSetUpName = "QP_Canvas";
  static constexpr const char* kEnterGame = "进入游戏";

  // What the canvas keeps per world rather than in static fields.
  struct Shared {
    Ref<QP_CanvasController> instance;
    Event<> ALL_QP_Panel_Close;
    Event<std::string> ShowPausePanel;
  };
  static Shared& Of(World& world);

  // Shortest time in seconds the loading panel stays up, so a fast load does not flash.
  float MINI_LOADING_TIME = 2;
  std::shared_ptr<AsyncLoad> async;
  Ref<GameObject> HomePanel;
  Ref<GameObject> LoadingPanel;
  Ref<GameObject> PausePanel;
  Ref<Button> StartButton;
  Ref<Slider> LoadingSlider;
  Ref<Text> _infoText;
  float progressValue = 0;

  void Start() override;

  void StartGame();
  void ShowPauseInfo(const std::string& str);
  void closeallPanel();

 private:
  Routine LoadSequence();
};

}  // namespace bw::game
