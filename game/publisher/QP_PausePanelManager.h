#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/ui/Text.h"

namespace bw::game {

// A persistent manager of the health tip and a pause panel of its own. The tip can come on a
// timer or on request; dismissing it opens the pause panel (a promotional picture and the OPPO
// and VIVO ads). A caller may leave one callback - an object, a method and a value - that is
// delivered by named message once the player leaves the pause panel.
class QP_PausePanelManager : public ComponentOf<QP_PausePanelManager> {
 public:
  static constexpr const char* kSetUpName = "QP_PausePanelManager";
  static constexpr const char* QP_TYPE = "_ZKQP";  // tags the object whose callback is pending
  static constexpr const char* kPausePanelChild = "QP_PausePanel";
  static constexpr float kCallBackDelay = 0.1f;  // scaled seconds after the pause panel closes

  struct Shared {
    Ref<QP_PausePanelManager> instance;
    // The pending callback; one slot, a second registration overwrites the first.
    Ref<GameObject> pendingObject;
    std::string pendingFormerName;  // empty: nothing pending
    std::string MethodName;
    std::string CallBackValue;
  };
  static Shared& Of(World& world);

  std::string healthTip = "健康游戏提醒：请合理安排游戏时间。";
  std::vector<std::shared_ptr<Texture>> promoPictures;  // each a candidate for the pause panel
  bool timedTip = false;
  int TipDelay = 30;          // seconds of game time between timed tips
  bool acrossScenes = true;   // the manager survives scene changes
  Ref<GameObject> TipPanel;   // with one button
  Ref<Text> TipPanelText;
  Ref<GameObject> PausePanel;  // a picture and one button; unset, the child named QP_PausePanel
  float m_TimeScale = 1;

  void Awake() override;
  void Start() override;

  // The timed health tip; it schedules the next one.
  void ShowTip();
  void ShowTip(const std::string& info);
  // As ShowTip(info), with the game stopped and the tip's button held back `delay` real seconds.
  void ShowTip(const std::string& info, int delay);
  // Leaves `method` with `value` to be sent to `object` when the player leaves the pause panel.
  void ShowTip(GameObject& object, const std::string& method, const std::string& value, const std::string& info);
  void CallBack();
  // One of the promotional pictures at random; null when there are none.
  std::shared_ptr<Texture> RandomImage();

 private:
  bool CallbackPending() const;
  void OnTipButton();
  void OnPauseButton();
  Routine TimedTips(float firstDelay);
  Routine CallBackLater();
  Routine TipBtnDelay(int delayTime, Ref<GameObject> btn);
};

}  // namespace bw::game
