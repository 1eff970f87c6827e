#include "app/Autopilot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/platform/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/common/SceneNames.h"
#include "game/flow/GameEngine.h"
#include "game/flow/StageReport.h"
#include "game/flow/StageRoute.h"
#include "game/logging/TreeHookFinder.h"
#include "game/publisher/QP_CanvasController.h"
#include "game/truck/ZVC_CarControllerV3.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TestAssets.h"
#include "tests/support/TestWorld.h"
#include "vehicle/ZVC_PedalRegistry.h"
#include "vehicle/ZVC_SteeringWheel.h"

namespace bw::test {
namespace {

using app::Autopilot;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Level 1 as the game builds it, played by the autopilot in a test world. `setUp` runs once,
// right after the first stage (stage 0 unless the store says otherwise) has begun.
struct AutopilotRun {
  explicit AutopilotRun(double stageTimeout = Autopilot::kStageTimeout) : autopilot(out, stageTimeout) {
    tw->scenes().SetBuildList(UseGameData(*tw));
    tw->scenes().SetStepsPerFrame(1);
    tw->scenes().sceneLoaded.AddListener([this](Scene& scene) { loaded.push_back(scene.buildIndex()); });
    autopilot.Attach(*tw);
  }

  game::ZVC_CarControllerV3& truck() { return *tw->FindWithTag("Player")->GetComponent<game::ZVC_CarControllerV3>(); }
  game::StageRoute& route() { return *tw->FindIncludingInactive("Stage0")->GetComponent<game::StageRoute>(); }
  int knob() { return static_cast<int>(tw->Find("GearSlider")->GetComponent<Slider>()->value()); }

  // Plays from level 1's stage 0 until the autopilot is back at the main menu, or has said
  // `lines` lines when that is given; false when it never got there. `eachFrame` looks on after
  // every frame of the level.
  bool Play(const std::function<void()>& setUp, const std::function<void()>& eachFrame = {}, size_t lines = 0) {
    tw->scenes().LoadScene(2);
    bool setUpDone = false;
    for (int frame = 0; frame < 60 * 400; ++frame) {
      autopilot.BeforeFrame(*tw);
      if (autopilot.done() || (lines > 0 && Lines(out.str()).size() >= lines)) return true;
      tw.Step();
      game::GameEngine* engine = game::LevelController(*tw);
      if (!engine || engine->Stage < 0 || engine->Stage >= static_cast<int>(engine->Stages.size()) ||
          !engine->Stages[static_cast<size_t>(engine->Stage)]->activeInHierarchy())
        continue;
      if (!setUpDone && setUp) setUp();
      setUpDone = true;
      if (eachFrame) eachFrame();
    }
    return false;
  }

  std::ostringstream out;
  TestWorld tw;
  Autopilot autopilot;
  std::vector<int> loaded;
};

struct FailureCase {
  const char* name;
  std::function<void(AutopilotRun&)> setUp;
  double stageTimeout;
  const char* line;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class AutopilotFailureTest : public testing::TestWithParam<FailureCase> {};

// Each way a stage can fail is told by its cause, and the run goes back to the main menu.
TEST_P(AutopilotFailureTest, ReportsTheCauseAndGoesToTheMainMenu) {
  const FailureCase& c = GetParam();
  AutopilotRun run(c.stageTimeout);
  ASSERT_TRUE(run.Play([&] { c.setUp(run); })) << run.out.str();
  EXPECT_EQ(Lines(run.out.str()), std::vector<std::string>{c.line});
  EXPECT_FALSE(run.autopilot.succeeded());
  // Level 1, then the main menu, and no level after it.
  const auto menu = std::find(run.loaded.begin(), run.loaded.end(), 1);
  ASSERT_NE(menu, run.loaded.end());
  EXPECT_EQ(std::count(menu, run.loaded.end(), 2), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutopilotFailureTest,
    testing::Values(
        // The route swerves off the road where the bank falls away into the gully.
        FailureCase{"IntoTheGully",
                    [](AutopilotRun& r) { r.route().waypoints = {{0, 0, 8}, {7, 1, 18}, {13, 3.5, 32}, {13, 3.5, 45}}; },
                    Autopilot::kStageTimeout, "autopilot: level 1 stage 0 failed: Off the track"},
        FailureCase{"Overheated", [](AutopilotRun& r) { r.truck().EngineHeat = 505.f; }, Autopilot::kStageTimeout,
                    "autopilot: level 1 stage 0 failed: Overheated"},
        // A route the truck drives but never finishes.
        FailureCase{"Timeout", [](AutopilotRun& r) { r.route().waypoints = {{0, 0, 30}}; r.route().speed = 1.f; },
                    20.0, "autopilot: level 1 stage 0 failed: timeout"},
        FailureCase{"NoRoute", [](AutopilotRun& r) { r.route().waypoints.clear(); }, Autopilot::kStageTimeout,
                    "autopilot: level 1 stage 0 failed: the route has no waypoints"},
        // The route names a block on the road the crane cannot take: the search marks no such tree.
        // The crane is free to use here: without the driving lesson that keeps it locked.
        FailureCase{"NothingToHook",
                    [](AutopilotRun& r) {
                      r.tw->FindIncludingInactive("GearTutorial")->SetActive(false);
                      r.tw->FindIncludingInactive("HookButton")->GetComponent<Button>()->interactable = true;
                      GameObject& stump = r.tw->CreateGameObject("Stump", &r.route().transform());
                      stump.transform().SetPosition({0, 1, 30});
                      r.route().craneTree = "Stump";
                    },
                    Autopilot::kStageTimeout, "autopilot: level 1 stage 0 failed: no marker for Stump"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(Autopilot, AHotEngineStopsInTheSpringAtPAndDrivesOnCooled) {
  AutopilotRun run;
  float parkedAtZ = -1.f, heatOnLeaving = -1.f;
  bool underWay = false;  // the stage starts parked at P: the stop counts once the knob has been at D
  ASSERT_TRUE(run.Play([&] { run.truck().EngineHeat = 320.f; },
                       [&] {
                         underWay = underWay || run.knob() == 3;
                         if (underWay && parkedAtZ < 0.f && run.knob() == 0)
                           parkedAtZ = run.truck().transform().position().z;
                         if (parkedAtZ >= 0.f && heatOnLeaving < 0.f && run.knob() == 3)
                           heatOnLeaving = run.truck().EngineHeat;
                       },
                       1))
      << run.out.str();
  std::vector<std::string> lines = Lines(run.out.str());
  ASSERT_GE(lines.size(), 1u);
  EXPECT_TRUE(std::regex_match(lines[0], std::regex("autopilot: level 1 stage 0 finished in [0-9.]+ s"))) << lines[0];
  // The spring lies across the road at z 20..30, the route's stop at 25.
  EXPECT_GT(parkedAtZ, 20.f);
  EXPECT_LT(parkedAtZ, 30.f);
  EXPECT_GE(heatOnLeaving, 0.f);
  EXPECT_LE(heatOnLeaving, 50.f);
}

// The hands steer with the control the chosen method shows, and with no other: the wheel gripped
// and dragged round, the buttons held, the device tilted. Stage 0 is finished with each.
TEST(Autopilot, SteersWithTheChosenMethodsControl) {
  struct Case {
    const char* name;
    int method;
    bool wheel, buttons, tilt;
  } cases[] = {{"wheel", 0, true, false, false}, {"buttons", 1, false, true, false}, {"tilt", 2, false, false, true}};
  for (const Case& c : cases) {
    AutopilotRun run;
    run.tw->store().SetInt("Steer", c.method);
    bool wheel = false, buttons = false, tilt = false;
    // Set off a little across the road, so the hands must steer back onto it.
    auto skew = [&] {
      Rigidbody* body = run.truck().GetComponent<Rigidbody>();
      body->SetRotation(Quaternion::Euler(0, 12, 0) * body->rotation());
    };
    ASSERT_TRUE(run.Play(skew,
                         [&] {
                           auto& controls = vehicle::ZVC_PedalRegistry::Instance(*run.tw);
                           if (auto* w = controls.Wheel(); w && w->held() && std::abs(w->turn()) > 1.f) wheel = true;
                           for (vehicle::ZVC_PedalRole role : {vehicle::ZVC_PedalRole::Left, vehicle::ZVC_PedalRole::Right})
                             if (auto* b = controls.Find(role); b && b->pressing) buttons = true;
                           if (run.tw->input().axisDevice(Axis::Steer) == Device::Tilt) tilt = true;
                         },
                         1))
        << c.name << "\n" << run.out.str();
    EXPECT_EQ(wheel, c.wheel) << c.name;
    EXPECT_EQ(buttons, c.buttons) << c.name;
    EXPECT_EQ(tilt, c.tilt) << c.name;
    const std::vector<std::string> lines = Lines(run.out.str());
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_TRUE(std::regex_match(lines[0], std::regex("autopilot: level 1 stage 0 finished in [0-9.]+ s")))
        << c.name << ": " << lines[0];
  }
}

// The story takes the truck for a while from the start (its controls, or its engine): the
// autopilot keeps its hands off the pedals and does not back away as from a rut, and drives on to
// the finish once the truck is given back.
TEST(Autopilot, WaitsWhileTheStoryHoldsTheTruckThenDrivesOn) {
  constexpr double kHeldFor = 8.0;  // game seconds: longer than the autopilot waits before backing
  struct Case {
    const char* name;
    void (*take)(game::ZVC_CarControllerV3&);
    void (*giveBack)(game::ZVC_CarControllerV3&);
  } cases[] = {
      {"controls taken", [](game::ZVC_CarControllerV3& t) { t.canControl = false; },
       [](game::ZVC_CarControllerV3& t) { t.canControl = true; }},
      {"engine dead", [](game::ZVC_CarControllerV3& t) { t.KillEngine(); },
       [](game::ZVC_CarControllerV3& t) { t.StartEngine(); }},
  };
  for (const Case& c : cases) {
    AutopilotRun run;
    double heldFrom = -1;
    bool givenBack = false, pedalDown = false, reversed = false;
    ASSERT_TRUE(run.Play(
                    [&] {
                      c.take(run.truck());
                      heldFrom = run.tw->time().timeAsDouble();
                    },
                         [&] {
                           game::ZVC_CarControllerV3& truck = run.truck();
                           const double now = run.tw->time().timeAsDouble();
                           if (givenBack) return;
                           if (now - heldFrom >= kHeldFor) {
                             c.giveBack(truck);
                             givenBack = true;
                             return;
                           }
                           // A frame for the hands to come off.
                           if (now - heldFrom < 0.1) return;
                           auto& pedals = vehicle::ZVC_PedalRegistry::Instance(*run.tw);
                           for (vehicle::ZVC_PedalRole role : {vehicle::ZVC_PedalRole::Gas, vehicle::ZVC_PedalRole::Brake})
                             if (auto* pedal = pedals.Find(role); pedal && pedal->pressing) pedalDown = true;
                           reversed = reversed || run.knob() == 1;
                         },
                         1))
        << c.name << "\n" << run.out.str();
    EXPECT_TRUE(givenBack) << c.name;
    EXPECT_FALSE(pedalDown) << c.name;
    EXPECT_FALSE(reversed) << c.name;
    const std::vector<std::string> lines = Lines(run.out.str());
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_TRUE(std::regex_match(lines[0], std::regex("autopilot: level 1 stage 0 finished in [0-9.]+ s")))
        << c.name << ": " << lines[0];
  }
}

// The tight forest's crane work while the crane is still locked (the lesson's volume moved off
// the road): the autopilot stands at the pine without pressing the locked search button, and
// works the crane once the search and winch are unlocked.
TEST(Autopilot, WorksTheCraneOnlyOnceItIsUnlocked) {
  constexpr double kLockedFor = 5.0;  // game seconds standing at the crane before the unlock
  AutopilotRun run;
  run.tw->store().SetInt("Stage", 4);
  double standingSince = -1;
  bool unlocked = false, searchedLocked = false;
  ASSERT_TRUE(run.Play([&] { run.tw->FindIncludingInactive("HookTutorial")->transform().SetPosition({0, -200, 0}); },
                       [&] {
                         GameObject* button = run.tw->FindIncludingInactive("HookButton");
                         GameObject* canvas = run.tw->Find("Canvas");
                         if (!button || !canvas) return;  // the level is going
                         Button* search = button->GetComponent<Button>();
                         auto* finder = canvas->GetComponent<game::TreeHookFinder>();
                         if (!search->IsInteractable() && finder->Searching) searchedLocked = true;
                         if (unlocked) return;
                         const double now = run.tw->time().timeAsDouble();
                         if (run.knob() != 0 || run.truck().speed > 0.5f) {
                           standingSince = -1;
                           return;
                         }
                         if (standingSince < 0) standingSince = now;
                         if (now - standingSince < kLockedFor) return;
                         search->interactable = true;
                         run.tw->FindIncludingInactive("Power")->GetComponent<Slider>()->interactable = true;
                         unlocked = true;
                       },
                       1))
      << run.out.str();
  EXPECT_TRUE(unlocked);
  EXPECT_FALSE(searchedLocked);
  const std::vector<std::string> lines = Lines(run.out.str());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(std::regex_match(lines[0], std::regex("autopilot: level 1 stage 4 finished in [0-9.]+ s"))) << lines[0];
}

// A run that starts on the start screen goes into a level as a player would: the start button,
// the "进入游戏" panel's button once it answers, then Continue when the main menu offers it, else
// New game and level 1's first open stage, pressed on their buttons.
TEST(Autopilot, GoesIntoALevelThroughTheMainMenu) {
  struct Case {
    const char* name;
    std::function<void(Store&)> store;
    int stage;
  } cases[] = {
      {"a fresh store", [](Store&) {}, 0},
      {"progress but nothing to continue", [](Store& s) { s.SetInt("Level1", 3); }, 0},
      {"a level to continue",
       [](Store& s) {
         s.SetInt("Level1", 3);
         s.SetInt("PlayedLastlevel", 2);
         s.SetInt("Stage", 2);
       },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AutopilotRun run;
    c.store(run.tw->store());
    run.tw->scenes().LoadScene(game::scenes::kStartScreen);
    game::GameEngine* engine = nullptr;
    for (int frame = 0; frame < 60 * 30 && !engine; ++frame) {
      run.autopilot.BeforeFrame(*run.tw);
      run.tw.Step();
      game::GameEngine* e = game::LevelController(*run.tw);
      if (e && e->Stage >= 0 && e->Stage < static_cast<int>(e->Stages.size()) &&
          e->Stages[static_cast<size_t>(e->Stage)]->activeInHierarchy())
        engine = e;
    }
    ASSERT_NE(engine, nullptr) << "never got into a level";
    EXPECT_EQ(engine->Stage, c.stage);
    EXPECT_EQ(run.tw->activeScene().buildIndex(), game::scenes::BuildIndexOfLevel(1));
    // The start screen, the main menu, then the level.
    ASSERT_GE(run.loaded.size(), 3u);
    EXPECT_EQ(run.loaded[0], game::scenes::kStartScreen);
    EXPECT_EQ(run.loaded[1], game::scenes::kMainMenu);
    EXPECT_EQ(run.loaded.back(), game::scenes::BuildIndexOfLevel(1));
    // The start canvas came along, its panel dismissed, and the game runs.
    game::QP_CanvasController* canvas = game::QP_CanvasController::Of(*run.tw).instance.get();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->PausePanel->activeSelf());
    EXPECT_EQ(canvas->_infoText->text, game::QP_CanvasController::kEnterGame);
    EXPECT_EQ(run.tw->time().timeScale(), 1.f);
  }
}

// Level -> its stage count, as the game's data builds each level of the build list.
std::map<int, int> StagesInTheGame() {
  TestWorld tw;
  tw->scenes().SetBuildList(UseGameData(*tw));
  std::map<int, int> stages;
  for (int index = game::scenes::kFirstLevel; index < tw->scenes().sceneCountInBuildSettings(); ++index) {
    std::string failure;
    auto scene = tw->scenes().BuildDetached(tw->scenes().buildList().NameOf(index), failure);
    GameObject* canvas = scene ? scene->Find("Canvas", true) : nullptr;
    auto* engine = canvas ? canvas->GetComponent<game::GameEngine>() : nullptr;
    stages[game::scenes::LevelOfBuildIndex(index)] = engine ? engine->MaxStage : -1;
  }
  return stages;
}

// The whole game from the start screen on a fresh store, in the real executable: in through the
// main menu, every stage of every level is finished, in order, and the progress is stored.
TEST(AutopilotRun, PlaysEveryStageFromTheStartScreenBackToTheMainMenu) {
  TempDir dir;
  ProcessResult r = RunBogwood({"--headless", "--autopilot", "--data-dir", dir.File("data"),
                                "--print-store", "--seconds", "3000", "--log", dir.File("log.txt")});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  const std::regex finished("autopilot: level ([0-9]+) stage ([0-9]+) finished in ([0-9]+\\.[0-9]) s");
  std::map<int, int> stagesOfLevel;
  int level = 1, next = 0;
  for (const std::string& line : Lines(r.out)) {
    if (line.rfind("autopilot:", 0) != 0) continue;
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, finished)) << line;
    const int l = std::stoi(m[1]), s = std::stoi(m[2]);
    if (l != level) {
      EXPECT_EQ(l, level + 1) << line;
      level = l;
      next = 0;
    }
    EXPECT_EQ(s, next++) << line;
    EXPECT_GT(std::stod(m[3]), 0.0) << line;
    stagesOfLevel[l] = next;
  }
  EXPECT_EQ(stagesOfLevel, StagesInTheGame()) << r.out;
  // Each level played through records its last stage and opens the next level.
  for (const auto& [l, stages] : stagesOfLevel) {
    EXPECT_NE(r.out.find("Level" + std::to_string(l) + "\tint\t" + std::to_string(stages - 1) + "\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Level" + std::to_string(l + 1) + "\tint\t"), std::string::npos) << r.out;
  }
  // The result lines reach the log as well, with the crane work of the stages blocked by a tree:
  // one in each level.
  const std::string log = ReadFile(dir.File("log.txt"));
  EXPECT_NE(log.find("autopilot: level 1 stage 0 finished in"), std::string::npos);
  size_t winched = 0;
  for (size_t at = log.find("winched free"); at != std::string::npos; at = log.find("winched free", at + 1)) ++winched;
  EXPECT_EQ(winched, stagesOfLevel.size()) << log;
}

}  // namespace
}  // namespace bw::test
