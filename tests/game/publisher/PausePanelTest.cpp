/*
 * Drives the pause panel, the tip manager and the tip timer through time and button presses, and
 * checks what is shown, what the host is asked for and how the time scale moves. The fixtures
 * Manager and Timer build the object trees by hand and step the world twice, so the components
 * have started before a test touches them. In the manager tests control runs from a tip, through
 * its confirm button, to the pause panel, whose button then releases any pending callback. Game
 * time and real time are kept apart throughout: freezing the first must hold timed tips back but
 * not the wait on a button.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/RecordingHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/publisher/QP_CanvasController.h"
#include "game/publisher/QP_PausePanelController.h"
#include "game/publisher/QP_PausePanelManager.h"
#include "game/publisher/TipTimer.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

// An empty Ref counts as not shown, and a panel under an inactive parent does too.
bool Shown(const Ref<GameObject>& panel) { return panel && panel->activeInHierarchy(); }

// A panel with one labelled button, hidden.
GameObject& PanelWithButton(World& world, const std::string& name, Transform* parent, const std::string& caption) {
  GameObject& panel = world.CreateGameObject(name, parent);
  GameObject& button = world.CreateGameObject(name + "Button", &panel.transform());
  button.AddComponent<Button>();
  world.CreateGameObject(name + "Label", &button.transform()).AddComponent<Text>().text = caption;
  panel.SetActive(false);
  return panel;
}

// Passing true includes inactive objects, so the button is found while its panel is hidden. The
// panel must contain one, as the result is dereferenced unchecked.
Button& ButtonIn(const Ref<GameObject>& panel) { return *panel->GetComponentInChildren<Button>(true); }

TEST(PausePanel, FreezesTheGameWhileShownAndItsButtonAnswersAfterTwoRealSeconds) {
  // The second scale, 0.5, shows that closing the panel restores the earlier value and does not
  // simply set 1.
  for (float before : {1.f, 0.5f}) {
    SCOPED_TRACE(before);
    test::TestWorld tw;
    Ref<GameObject> panel = &PanelWithButton(*tw, QP_PausePanelController::PanelName, nullptr, "继续游戏");
    panel->AddComponent<QP_PausePanelController>();
    tw->time().SetTimeScale(before);
    tw.Step();
    panel->SetActive(true);
    EXPECT_EQ(tw->time().timeScale(), 0.f);
    EXPECT_FALSE(ButtonIn(panel).IsInteractable());
    // Stops at 1.9 s, just short of the two seconds; the next 0.2 s crosses the limit at 2.1 s.
    tw.RunFor(1.9);
    EXPECT_FALSE(ButtonIn(panel).IsInteractable()) << "real time, not game time, runs the wait";
    tw.RunFor(0.2);
    EXPECT_TRUE(ButtonIn(panel).IsInteractable());
    panel->SetActive(false);
    EXPECT_EQ(tw->time().timeScale(), before);
  }
}

// A manager with its tip panel and its own pause panel (found by name), a host that records.
struct Manager {
  explicit Manager(bool timedTip = false) {
    // The bridge takes over the host, so this plain pointer is good only while the bridge keeps
    // it.
    host = &HostBridge::Of(*tw).Use(std::make_unique<RecordingHost>());
    GameObject& root = tw->CreateGameObject(QP_PausePanelManager::kSetUpName);
    GameObject& tip = PanelWithButton(*tw, "TipPanel", &root.transform(), "确认");
    GameObject& pause = PanelWithButton(*tw, QP_PausePanelManager::kPausePanelChild, &root.transform(), "继续游戏");
    pause.AddComponent<QP_PausePanelController>();
    tw->CreateGameObject("Picture", &pause.transform()).AddComponent<RawImage>();
    manager = &root.AddComponent<QP_PausePanelManager>();
    // Set before the first step, so the manager already has the flag when it starts.
    manager->timedTip = timedTip;
    manager->TipPanel = &tip;
    manager->TipPanelText = &tw->CreateGameObject("TipText", &tip.transform()).AddComponent<Text>();
    tw.Step(2);
  }
  bool TipShown() const { return Shown(manager->TipPanel); }

  test::TestWorld tw;
  RecordingHost* host = nullptr;
  Ref<QP_PausePanelManager> manager;
};

// Receives the callback a tip leaves pending.
class Listener : public ComponentOf<Listener> {
 public:
  std::vector<std::string> heard;
  bool ReceiveMessage(std::string_view name, const MessageArg& arg) override {
    // One table serves every Listener, which is why the handler gets the instance as a parameter
    // and captures nothing.
    static const MessageTable<Listener> table{
        {"Reward", [](Listener& l, const MessageArg& a) { l.heard.push_back(MessageString(a)); }}};
    return table.Dispatch(*this, name, arg);
  }
};

TEST(PausePanelManager, APendingCallbackIsDeliveredWhenThePlayerLeavesThePausePanel) {
  Manager m;
  GameObject& target = m.tw->CreateGameObject("Shop");
  Listener& listener = target.AddComponent<Listener>();
  // While the callback is pending the target carries the suffix _ZKQP in its name; delivery gives
  // the old name back.
  m.manager->ShowTip(target, "Reward", "42", "watch to the end");
  EXPECT_EQ(target.name, "Shop_ZKQP");
  EXPECT_TRUE(m.TipShown());
  EXPECT_EQ(m.manager->TipPanelText->text, "watch to the end");

  // While it is pending, another tip changes nothing.
  m.manager->ShowTip(std::string("another tip"));
  EXPECT_EQ(m.manager->TipPanelText->text, "watch to the end");

  ButtonIn(m.manager->TipPanel).Press();
  EXPECT_FALSE(m.TipShown());
  ASSERT_TRUE(Shown(m.manager->PausePanel));
  // The whole call list is compared, so opening the pause panel must bring these two calls in this
  // order and no others.
  const std::vector<RecordingHost::CallRecord> ads = {{"ShowOPPO", {}}, {"ShowVIVO", {}}};
  EXPECT_EQ(m.host->calls(), ads);

  // Waits out the two seconds in which the pause panel's button does not answer.
  m.tw.RunFor(2.1);
  ButtonIn(m.manager->PausePanel).Press();
  EXPECT_FALSE(Shown(m.manager->PausePanel));
  EXPECT_TRUE(listener.heard.empty()) << "delivered a moment later";
  m.tw.RunFor(0.2);
  EXPECT_EQ(listener.heard, std::vector<std::string>{"42"});
  EXPECT_EQ(target.name, "Shop");
  EXPECT_TRUE(QP_PausePanelManager::Of(*m.tw).pendingFormerName.empty());
  EXPECT_EQ(m.tw->time().timeScale(), 1.f);

  // Without a callback the pause panel's button only closes it.
  ButtonIn(m.manager->TipPanel).Press();
  m.tw.RunFor(2.1);
  ButtonIn(m.manager->PausePanel).Press();
  m.tw.RunFor(0.5);
  EXPECT_EQ(listener.heard.size(), 1u);
  // Count also matches longer lines that contain the text, so a single delivery yields 2 and a
  // second one would show up here.
  EXPECT_EQ(m.tw->log().Count("CallBack", LogLevel::Info), 2) << "one delivery: \"CallBack\" and \"CallBack：\"";
}

TEST(PausePanelManager, TheTimedTipComesOnGameTimeAndWaitsWhileACallbackIsPending) {
  Manager m(true);
  m.tw.RunFor(44.9);
  EXPECT_FALSE(m.TipShown());
  m.tw.RunFor(0.2);
  ASSERT_TRUE(m.TipShown()) << "45 s after start";
  EXPECT_EQ(m.manager->TipPanelText->text, m.manager->healthTip);
  m.manager->TipPanel->SetActive(false);

  // A frozen game holds the next tip back.
  m.tw->time().SetTimeScale(0);
  // These 40 s pass in real time only; with the scale at 0 the timer gains nothing.
  m.tw.RunFor(40);
  EXPECT_FALSE(m.TipShown());
  m.tw->time().SetTimeScale(1);

  GameObject& target = m.tw->CreateGameObject("Shop");
  m.manager->ShowTip(target, "Reward", "1", "pending");
  // Hides the tip without pressing its button, so the pause panel does not open and the callback
  // stays pending.
  m.manager->TipPanel->SetActive(false);
  m.tw.RunFor(30.2);
  EXPECT_FALSE(m.TipShown()) << "the pending callback keeps the timed tip away";
  EXPECT_EQ(m.manager->TipPanelText->text, "pending");
}

TEST(PausePanelManager, ATipWithADelayHoldsItsButtonBackCountingDown) {
  for (int delay : {3, 0}) {
    SCOPED_TRACE(delay);
    Manager m;
    Button& button = ButtonIn(m.manager->TipPanel);
    Text& label = *button.GetComponentInChildren<Text>(true);
    m.manager->ShowTip("rest a while", delay);
    EXPECT_EQ(m.tw->time().timeScale(), 0.f);
    std::vector<std::string> seen;
    // Four seconds at 60 frames a second, enough for the three-second countdown to finish even
    // though the tip has set the time scale to 0.
    for (int frame = 0; frame < 60 * 4; ++frame) {
      // Keeps a label only when it changes, and looks before stepping so the first text is caught
      // too.
      if (seen.empty() || seen.back() != label.text) seen.push_back(label.text);
      m.tw.Step();
    }
    const std::vector<std::string> expected =
        delay == 3 ? std::vector<std::string>{"确认(3)", "确认(2)", "确认(1)", "确认"} : std::vector<std::string>{"确认"};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(button.interactable);
  }
}

// The tip timer's panel under the start canvas, with the canvas's pause panel listening.
struct Timer {
  Timer() {
    GameObject& root = tw->CreateGameObject("TipTimer");
    GameObject& panel = PanelWithButton(*tw, "TipPanel", &root.transform(), "确认");
    // Left showing on purpose: the timer itself has to hide it on start, which the first test
    // checks.
    panel.SetActive(true);
    timer = &root.AddComponent<TipTimer>();
    timer->Confirm_btn = &ButtonIn(&panel);
    // The listener holds this, so a Timer must stay where it was built and not be copied or moved.
    QP_CanvasController::Of(*tw).ShowPausePanel.AddListener([this](std::string text) { paused.push_back(text); });
    tw.Step(2);
  }
  bool TipShown() const { return Shown(timer->TipPanel); }

  test::TestWorld tw;
  Ref<TipTimer> timer;
  std::vector<std::string> paused;
};

TEST(TipTimer, TipsComeAfterSixtySecondsThenEveryFortyEightAndConfirmCountsDown) {
  Timer t;
  EXPECT_FALSE(t.TipShown());
  for (double at : {60.0, 108.0, 156.0}) {
    SCOPED_TRACE(at);
    // Measured from the current game time, so the steps spent in setup and on earlier tips are
    // taken off. It stops 0.1 s early, and the next 0.15 s ends 0.05 s past the due time.
    t.tw.RunFor(at - t.tw->time().timeAsDouble() - 0.1);
    EXPECT_FALSE(t.TipShown());
    t.tw.RunFor(0.15);
    ASSERT_TRUE(t.TipShown());
    std::vector<std::string> countdown;
    for (int frame = 0; frame < 60 * 4; ++frame) {
      if (countdown.empty() || countdown.back() != t.timer->Confirm_Text->text) {
        countdown.push_back(t.timer->Confirm_Text->text);
        // The button answers only under the final label; under 3, 2 and 1 it must be off.
        EXPECT_EQ(t.timer->Confirm_btn->IsInteractable(), countdown.back() == TipTimer::kConfirm);
      }
      t.timer->Confirm_btn->Press();  // a player tapping away: ignored until the countdown ends
      // The first press that works closes the tip and ends the loop; otherwise it gives up after
      // 240 frames and the check below fails.
      if (!t.TipShown()) break;
      t.tw.Step();
    }
    EXPECT_EQ(countdown, (std::vector<std::string>{"3", "2", "1", "确认"}));
    EXPECT_FALSE(t.TipShown());
  }
  // One pause request per confirmed tip, three in all, so the ignored presses sent none.
  EXPECT_EQ(t.paused, (std::vector<std::string>(3, TipTimer::kContinueGame)));
}

TEST(TipTimer, AFrozenGameHoldsTheTipBack) {
  Timer t;
  t.tw.RunFor(30);
  t.tw->time().SetTimeScale(0);
  t.tw.RunFor(60);
  EXPECT_FALSE(t.TipShown());
  t.tw->time().SetTimeScale(1);
  // Game time is now 30 + 30.1 = 60.1 s, past the 60 s mark, although about 120 s have been run.
  t.tw.RunFor(30.1);
  EXPECT_TRUE(t.TipShown());
}

}  // namespace
}  // namespace bw::game
