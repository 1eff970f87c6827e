/*
 * Checks which ad calls reach the host when a named control is used, and how the manager attaches
 * itself to the controls of a scene. The manager reads a JSON record of name lists as it starts; a
 * click event looks its name up there and turns into host calls, or into the anywhere ad when no
 * button list has it. When a scene becomes active the manager adds its listener to buttons and
 * toggles, and it outlives scene changes itself. The tests give each world its own record folder
 * and a recording host, so the calls can be compared as plain lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/RecordingHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/publisher/QPADManager.h"
#include "game/publisher/ShowADManager.h"
#include "tests/support/DataFolder.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

using Calls = std::vector<RecordingHost::CallRecord>;

// Each list holds names that say where they go; "Oppo" also stands in the play list, and
// "SteerToggle" only in a toggle list.
constexpr const char* kRecord = R"({
  "关闭Log": false,
  "按钮列表": {
    "OV都弹广告按钮": ["Both"], "OPPO广告的按钮": ["Oppo", "Both"], "VIVO广告的按钮": ["Vivo"],
    "不接广告的按钮": ["None"], "激励广告的按钮": ["Reward"], "游戏操作的按钮": ["Play", "Oppo"],
    "游戏启动的按钮": ["Start"], "游戏暂停的按钮": ["Pause"], "游戏设置的按钮": ["Setting"],
    "返回功能的按钮": ["Back"], "旧的广告的按钮": ["Old"]
  },
  "触发器列表": {"游戏操作的触发器": ["SteerToggle"]}
})";

// A world reading its ad record from a folder of its own, with a host that records the calls.
struct AdWorld {
  // With no record given, no file is written, which is how the missing-record case is made. The
  // folder and the host are set before any manager starts, because the record is read at that
  // point.
  explicit AdWorld(std::optional<std::string> record = kRecord) {
    if (record) data.Write("btnManager.json", *record);
    Resources::Of(*tw).SetRoots({data.path()});
    host = &HostBridge::Of(*tw).Use(std::make_unique<RecordingHost>());
  }
  // A manager in the world's first scene, started.
  ShowADManager& StartManager() {
    auto& manager = tw->CreateGameObject("Manager").AddComponent<ShowADManager>();
    // Gives the manager its frames to start and read the record before the test uses it.
    tw.Step(2);
    return manager;
  }
  // Returns the calls made since the last take and starts a new list. The bridge owns the recorder
  // and host is a bare pointer to it, so the calls are copied out first and the pointer is renewed
  // along with the recorder.
  Calls TakeCalls() {
    Calls calls = host->calls();
    host = &HostBridge::Of(*tw).Use(std::make_unique<RecordingHost>());
    return calls;
  }

  // Declared before the world so that it is destroyed after it: the folder exists for as long as
  // the world might read from it.
  test::DataFolder data;
  test::TestWorld tw;
  RecordingHost* host = nullptr;
};

const Calls kAnywhere{{"ShowADOnAnyWhere", {}}};

TEST(AdRouting, TheFirstListHoldingTheNameDecidesAndANameInNoButtonListAsksForTheAnywhereAd) {
  AdWorld w;
  w.StartManager();
  struct Case {
    const char* name;
    Calls calls;
  } cases[] = {
      {"Both", {{"ShowOPPO", {}}, {"ShowVIVO", {}}}},
      {"Oppo", {{"ShowOPPO", {}}}},  // also a play button, but the OPPO list comes first
      {"Vivo", {{"ShowVIVO", {}}}},
      {"None", {}},
      {"Reward", {}},
      {"Play", {{"ShowADOnPlay", {}}}},
      {"Start", {{"ShowADOnStart", {}}}},
      {"Pause", {{"ShowADOnPause", {}}}},
      {"Setting", {{"ShowADOnSetting", {}}}},
      {"Back", {{"ShowADOnBack", {}}}},
      {"Old", {}},
      {"Unlisted", kAnywhere},
      {"play", kAnywhere},  // names match exactly
      {"SteerToggle", kAnywhere},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Needs no control of that name in the scene, since routing goes by the text alone. "Both"
    // shows the order at work: it stands in the first two lists, but the first one decides and
    // makes both calls. "None", "Reward" and "Old" are listed, so they make no call at all instead
    // of falling through to the anywhere ad.
    ShowADManager::ClickEvent(*w.tw, c.name);
    EXPECT_EQ(w.TakeCalls(), c.calls);
  }
}

TEST(AdRouting, ABrokenRecordIsOneErrorLineAndEveryPressAsksForTheAnywhereAd) {
  struct Case {
    const char* name;
    std::optional<std::string> record;
  } cases[] = {
      {"missing", std::nullopt},
      {"not JSON", R"({"按钮列表": {"游戏操作的按钮": ["Play"])"},
      {"not an object", R"(["Play"])"},
      {"a number too large for any float", R"({"关闭Log": 1e400, "按钮列表": {"游戏操作的按钮": ["Play"]}})"},
      {"a list that is a name", R"({"按钮列表": {"游戏操作的按钮": "Play"}})"},
      {"a name that is a number", R"({"按钮列表": {"游戏操作的按钮": ["Play", 3]}})"},
      {"a switch that is text", R"({"关闭Log": "yes", "按钮列表": {"游戏操作的按钮": ["Play"]}})"},
      {"a list the record lacks", R"({"按钮列表": {"游戏操作按钮": ["Play"]}})"},
      {"a list out of its place", R"({"游戏操作的按钮": ["Play"]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Several of these records hold a usable entry for "Play" beside the fault. None of it is
    // used: one bad value, such as the 3 after "Play", discards the record as a whole.
    AdWorld w(c.record);
    w.StartManager();  // the manager reads the record as it starts
    ShowADManager::ClickEvent(*w.tw, "Play");
    EXPECT_EQ(w.host->calls(), kAnywhere);
    // One line for the whole run, so the press after the failed read does not report it again.
    EXPECT_EQ(w.tw->log().Count("btnManager.json", LogLevel::Error), 1);
  }
  // The counterpart to the broken rows: the same entry in a well-formed record routes "Play"
  // normally and logs no error, even though the other lists are absent.
  AdWorld sound(R"({"关闭Log": true, "按钮列表": {"游戏操作的按钮": ["Play"]}})");
  sound.StartManager();
  ShowADManager::ClickEvent(*sound.tw, "Play");
  EXPECT_EQ(sound.host->calls(), (Calls{{"ShowADOnPlay", {}}}));
  EXPECT_EQ(sound.tw->log().Count("btnManager.json", LogLevel::Error), 0);
}

TEST(AdRouting, TheClickTipIsLoggedUnlessTheRecordClosesTheLog) {
  for (bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "closed" : "open");
    // The record holds nothing but the switch, which is enough for it to be read.
    AdWorld w(std::string(R"({"关闭Log": )") + (closed ? "true" : "false") + "}");
    w.StartManager();
    ShowADManager::ShowClickTipe(*w.tw, "pressed Play");
    EXPECT_EQ(w.tw->log().Count("pressed Play", LogLevel::Info), closed ? 0 : 1);
  }
}

Button& AddButton(Scene& scene, const char* name, bool active = true) {
  GameObject& obj = scene.CreateGameObject(name);
  // Set before the button is added, so an inactive button is inactive from the start.
  obj.SetActive(active);
  return obj.AddComponent<Button>();
}

int ListenersOn(World& world, const char* name) {
  GameObject* obj = world.FindIncludingInactive(name);
  // Gives -1 when there is no such object, so a missing control is not mistaken for one with no
  // listeners. Inactive objects are found as well.
  return obj ? obj->GetComponent<Button>()->onClick.listenerCount() : -1;
}

TEST(AdListeners, EachSceneActivationHooksEveryControlOnceAndAControlThatStaysIsHookedAgain) {
  AdWorld w;
  World& world = *w.tw;
  BuildList list;
  list.Add("First", [](SceneSteps& steps) {
    steps.Add([](Scene& s) {
      s.CreateGameObject("Manager").AddComponent<ShowADManager>();
      AddButton(s, "Play");
      AddButton(s, "Hidden", false);
      AddButton(s, "Keeper");
      s.CreateGameObject("SteerToggle").AddComponent<Toggle>();
    });
  });
  list.Add("Second", [](SceneSteps& steps) {
    steps.Add([](Scene& s) {
      // An authored listener, and a second manager that must leave.
      AddButton(s, "Pause").onClick.AddListener([] {});
      s.CreateGameObject("Manager").AddComponent<ShowADManager>();
    });
  });
  world.scenes().SetBuildList(std::move(list));
  world.scenes().LoadScene(0);
  w.tw.Step(3);
  ASSERT_NE(world.persistentScene().Find("QP_ADManager"), nullptr) << "set-up names the manager; start keeps it";
  EXPECT_EQ(ListenersOn(world, "Play"), 1);
  EXPECT_EQ(ListenersOn(world, "Hidden"), 1) << "inactive controls are hooked too";

  // A toggle goes by the button lists, on as well as off.
  auto* toggle = world.Find("SteerToggle")->GetComponent<Toggle>();
  toggle->SetIsOn(true);
  // Turning the toggle on and off makes two calls. Its name stands in a toggle list, but the
  // button lists alone are consulted, so both ask for the anywhere ad.
  toggle->SetIsOn(false);
  EXPECT_EQ(w.TakeCalls(), (Calls{kAnywhere[0], kAnywhere[0]}));

  // Announces the active scene a second time without loading anything, to show that the manager
  // remembers which scene it has already hooked.
  world.scenes().sceneLoaded.Invoke(world.activeScene());
  EXPECT_EQ(ListenersOn(world, "Play"), 1) << "the same scene again is not hooked twice";

  // Moves the button out of the first scene so that it survives the next load with its listener
  // still attached. The manager then hooks it once more, and a single press makes two calls.
  world.DontDestroyOnLoad(*world.Find("Keeper"));
  world.scenes().LoadScene(1);
  w.tw.Step(3);
  ASSERT_NE(world.persistentScene().Find("QP_ADManager"), nullptr);
  EXPECT_EQ(world.activeScene().Find("QP_ADManager", true), nullptr) << "the second manager removed itself";
  EXPECT_EQ(ListenersOn(world, "Pause"), 2) << "the authored listener and one of the manager's";
  EXPECT_EQ(ListenersOn(world, "Keeper"), 2) << "hooked at each activation it lived through";
  world.Find("Keeper")->GetComponent<Button>()->Press();
  EXPECT_EQ(w.TakeCalls(), (Calls{kAnywhere[0], kAnywhere[0]}));

  // Removes the manager's own listeners, both of them on "Keeper", and has to leave those added by
  // others: "Pause" goes from 2 to 1, not to 0.
  ShowADManager::ShowADOnAnyWhereInstance(world)->CleanAllBtnListener();
  EXPECT_EQ(ListenersOn(world, "Pause"), 1) << "the authored listener stays";
  EXPECT_EQ(ListenersOn(world, "Keeper"), 0);
}

// A manager whose scene has not finished loading until the test says so.
class HeldBackManager : public ShowADManager {
 public:
  bool loaded = false;

 protected:
  // Replaces the manager's own test of whether the scene is ready, so a slow load can be played
  // out without one.
  bool ActiveSceneLoaded() const override { return loaded; }
};

TEST(AdListeners, AnUnfinishedLoadIsLookedAtAgainAfterHalfASecondOfGameTime) {
  AdWorld w;
  World& world = *w.tw;
  AddButton(world.activeScene(), "Play");
  auto& manager = world.CreateGameObject("Manager").AddComponent<HeldBackManager>();
  // The manager starts and looks while the scene still counts as unfinished, so it hooks nothing
  // and has to look again later.
  w.tw.Step(2);
  manager.loaded = true;
  world.time().SetTimeScale(0);
  // Two real seconds at time scale 0 add no game time, so the half-second retry does not come due
  // although the scene now counts as loaded.
  w.tw.RunFor(2.0);
  EXPECT_EQ(ListenersOn(world, "Play"), 0) << "the retry waits while the game stands still";
  world.time().SetTimeScale(1);
  // Just over the half second, now that game time runs again; the button ends up with one
  // listener, so the retry hooks it once.
  w.tw.RunFor(0.6);
  EXPECT_EQ(ListenersOn(world, "Play"), 1);
}

}  // namespace
}  // namespace bw::game
