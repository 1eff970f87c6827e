#include "app/Autopilot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "game/common/SceneNames.h"
#include "game/flow/GameEngine.h"
#include "game/flow/StageReport.h"
#include "game/flow/StageRoute.h"
#include "game/truck/ZVC_CarControllerV3.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TestAssets.h"
#include "tests/support/TestWorld.h"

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
// right after stage 0 has begun.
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
      if (!engine || !engine->Stages[0]->activeInHierarchy()) continue;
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
        FailureCase{"NothingToHook",
                    [](AutopilotRun& r) {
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

// The whole game from level 1 on, in the real executable: every stage of every level is
// finished, in order, and the progress is stored.
TEST(AutopilotRun, PlaysEveryStageFromLevelOneBackToTheMainMenu) {
  TempDir dir;
  ProcessResult r = RunBogwood({"--headless", "--scene", "2", "--autopilot", "--data-dir", dir.File("data"),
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
