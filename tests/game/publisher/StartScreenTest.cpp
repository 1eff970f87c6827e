#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/RecordingHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/publisher/QP_CanvasController.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

bool Shown(const Ref<GameObject>& panel) { return panel && panel->activeInHierarchy(); }

// A start screen built in code over a main menu whose build takes `menuSteps` frames, one step
// a frame, so a case sets how long the load runs.
struct StartScreen {
  explicit StartScreen(int menuSteps) {
    BuildList list;
    list.Add("Start", [](SceneSteps&) {});
    list.Add("Menu", [menuSteps](SceneSteps& steps) {
      for (int i = 0; i < menuSteps; ++i) steps.Add([](Scene&) {});
    });
    tw->scenes().SetBuildList(std::move(list));
    tw->scenes().SetStepsPerFrame(1);
    host = &HostBridge::Of(*tw).Use(std::make_unique<RecordingHost>());

    GameObject& root = tw->CreateGameObject(QP_CanvasController::kSetUpName);
    GameObject& home = tw->CreateGameObject("HomePanel", &root.transform());
    GameObject& start = tw->CreateGameObject("StartButton", &home.transform());
    GameObject& loading = tw->CreateGameObject("LoadingPanel", &root.transform());
    GameObject& bar = tw->CreateGameObject("LoadingSlider", &loading.transform());
    GameObject& pause = tw->CreateGameObject("PausePanel", &root.transform());
    GameObject& info = tw->CreateGameObject("PauseInfo", &pause.transform());
    canvas = &root.AddComponent<QP_CanvasController>();
    canvas->HomePanel = &home;
    canvas->LoadingPanel = &loading;
    canvas->PausePanel = &pause;
    canvas->StartButton = &start.AddComponent<Button>();
    canvas->LoadingSlider = &bar.AddComponent<Slider>();
    canvas->_infoText = &info.AddComponent<Text>();
    tw.Step(2);
  }

  test::TestWorld tw;
  RecordingHost* host = nullptr;
  Ref<QP_CanvasController> canvas;
};

TEST(StartScreen, ShowsTheHomePanelAndKeepsTheCanvasAcrossScenes) {
  StartScreen s(4);
  EXPECT_TRUE(Shown(s.canvas->HomePanel));
  EXPECT_FALSE(Shown(s.canvas->LoadingPanel));
  EXPECT_FALSE(Shown(s.canvas->PausePanel));
  EXPECT_FALSE(s.canvas->LoadingSlider->interactable) << "the bar is not for dragging";
  EXPECT_EQ(QP_CanvasController::Of(*s.tw).instance.get(), s.canvas.get());

  s.canvas->StartButton->Press();
  s.tw.RunFor(4);
  EXPECT_EQ(s.tw->activeScene().name(), "Menu");
  EXPECT_TRUE(s.canvas) << "the canvas lives on in the main menu";

  // A second canvas (the start screen entered again) goes; the first one stays the live one.
  Ref<GameObject> copy = &s.tw->CreateGameObject("QP_Canvas");
  copy->AddComponent<QP_CanvasController>();
  s.tw.Step(2);
  EXPECT_FALSE(copy);
  ASSERT_TRUE(s.canvas);
  EXPECT_EQ(QP_CanvasController::Of(*s.tw).instance.get(), s.canvas.get());
}

// The loading panel stays up for at least 2 s of real time whatever the load takes, with the game
// stopped while it waits; then the pause panel asks for the OPPO and VIVO ads and says "进入游戏".
TEST(StartScreen, TheLoadingPanelStaysAtLeastTwoSecondsThenThePausePanelLetsThePlayerIn) {
  struct Case {
    const char* name;
    int menuSteps;           // frames of 1/60 s the build takes
    double shownAfter;       // real seconds from the press to the pause panel
    bool frozenWhileHeld;
  } cases[] = {
      {"an instant load", 1, 2.0, true},
      {"half a second", 30, 2.0, true},
      {"three seconds", 180, 3.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartScreen s(c.menuSteps);
    const double pressed = s.tw->time().realtimeSinceStartup();
    s.canvas->StartButton->Press();
    EXPECT_FALSE(Shown(s.canvas->HomePanel));
    EXPECT_TRUE(Shown(s.canvas->LoadingPanel));
    bool sawFrozen = false;
    double shownAt = -1;
    for (int frame = 0; frame < 60 * 6 && shownAt < 0; ++frame) {
      s.tw.Step();
      if (s.tw->time().timeScale() == 0.f && Shown(s.canvas->LoadingPanel)) sawFrozen = true;
      if (Shown(s.canvas->PausePanel)) shownAt = s.tw->time().realtimeSinceStartup() - pressed;
      if (shownAt < 0) {
        EXPECT_TRUE(Shown(s.canvas->LoadingPanel));
        EXPECT_TRUE(s.host->calls().empty()) << "the ads come with the pause panel";
      }
    }
    ASSERT_GE(shownAt, 0) << "the pause panel never showed";
    EXPECT_NEAR(shownAt, c.shownAfter, 2.5 * test::TestWorld::kFrame);
    EXPECT_EQ(sawFrozen, c.frozenWhileHeld);
    EXPECT_FALSE(Shown(s.canvas->LoadingPanel));
    EXPECT_EQ(s.canvas->_infoText->text, QP_CanvasController::kEnterGame);
    EXPECT_EQ(s.tw->time().timeScale(), 1.f);
    const std::vector<RecordingHost::CallRecord> ads = {{"ShowOPPO", {}}, {"ShowVIVO", {}}};
    EXPECT_EQ(s.host->calls(), ads);
    EXPECT_EQ(s.tw->activeScene().name(), "Menu");
  }
}

// The bar shows the load's progress, and from 0.9 on (the build is over, the scene waits to be
// switched in) a full bar.
TEST(StartScreen, TheLoadingBarFollowsTheLoadAndIsFullFromNinetyPercent) {
  StartScreen s(20);
  s.canvas->StartButton->Press();
  ASSERT_TRUE(s.canvas->async);
  s.canvas->async->allowSceneActivation = false;  // holds the load at 0.9
  std::vector<float> shown;
  for (int frame = 0; frame < 30; ++frame) {
    s.tw.Step();
    const float progress = s.canvas->async->progress();
    EXPECT_FLOAT_EQ(s.canvas->LoadingSlider->value(), progress < 0.9f ? progress : 1.f) << "at " << progress;
    shown.push_back(s.canvas->LoadingSlider->value());
  }
  EXPECT_NEAR(shown[8], 0.405f, 1e-4f) << "nine steps of twenty";
  EXPECT_NEAR(shown[18], 0.855f, 1e-4f);
  EXPECT_FLOAT_EQ(shown.back(), 1.f);
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
  s.canvas->async->allowSceneActivation = true;
  s.tw.RunFor(2.2);
  EXPECT_EQ(s.canvas->_infoText->text, QP_CanvasController::kEnterGame);
}

// Anyone may ask the live canvas for its pause panel with a text of their own.
TEST(StartScreen, ThePausePanelShowsAnyTextAskedForAndClosesWithThePanels) {
  StartScreen s(1);
  QP_CanvasController::Of(*s.tw).ShowPausePanel.Invoke("继续游戏");
  EXPECT_TRUE(Shown(s.canvas->PausePanel));
  EXPECT_EQ(s.canvas->_infoText->text, "继续游戏");
  EXPECT_EQ(s.host->CallsTo("ShowOPPO"), 1);
  EXPECT_EQ(s.host->CallsTo("ShowVIVO"), 1);
  QP_CanvasController::Of(*s.tw).ALL_QP_Panel_Close.Invoke();
  EXPECT_FALSE(Shown(s.canvas->PausePanel));
  EXPECT_FALSE(Shown(s.canvas->HomePanel));
}

}  // namespace
}  // namespace bw::game
