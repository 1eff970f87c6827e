/*
 * Writes a small scene file into a temporary folder, loads it through the scene loader and checks
 * the route and the faults that come out. Load serves both tests: it returns the component and
 * leaves the report in `faults`. A route with wrong data is still built, so the tests look at
 * both.
 */
#include "game/flow/StageRoute.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "content/types/ContentTypes.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/TestWorld.h"
#include "tests/support/TestAssets.h"

namespace bw::test {
namespace {

// A route as a level file states it, read through the game's type table.
class StageRouteDataTest : public testing::Test {
 protected:
  // Builds a one-scene build list from the scene text and returns the route on "Stage0" and the
  // data report's faults.
  game::StageRoute* Load(const std::string& sceneText) {
    // An ofstream creates the file but not its folder, and would fail without a word if the folder
    // were missing.
    std::filesystem::create_directories(dir.File("scenes"));
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // loader reads it.
    std::ofstream(dir.File("scenes/route.scene")) << sceneText;
    Resources::Of(*tw).SetRoots({dir.path()});
    auto report = std::make_shared<DataReport>();
    faults = report;
    SceneBuildOptions options;
    options.report = report;
    LoadSceneFile(tw, "scenes/route.scene", options);
    GameObject* stage = tw->FindIncludingInactive("Stage0");
    return stage ? stage->GetComponent<game::StageRoute>() : nullptr;
  }

  // Declared before the world and so destroyed after it, which keeps the folder in place for as
  // long as the world exists.
  TempDir dir;
  TestWorld tw;
  std::shared_ptr<DataReport> faults;
};

TEST_F(StageRouteDataTest, ReadsEveryFieldAsWritten) {
  game::StageRoute* route = Load(R"({"objects": [{"name": "Stage0", "components": {"StageRoute": {
      "waypoints": [[0, 0, 15], [2, 0, 30], [0, 0, 45]], "heavyDrive": true, "speed": 12,
      "coolAt": [0, 0, 25], "coolHeat": 300}}}]})");
  ASSERT_NE(route, nullptr);
  EXPECT_TRUE(faults->ok()) << faults->errors().front();
  ASSERT_EQ(route->waypoints.size(), 3u);
  EXPECT_EQ(route->waypoints[1].x, 2.f);
  EXPECT_EQ(route->waypoints[2].z, 45.f);
  EXPECT_TRUE(route->heavyDrive);
  EXPECT_EQ(route->speed, 12.f);
  EXPECT_EQ(route->coolAt.z, 25.f);
  EXPECT_TRUE(route->HasCoolingStop());
}

TEST_F(StageRouteDataTest, ARouteThatCannotBeDrivenIsReportedWithItsPlace) {
  game::StageRoute* route =
      Load(R"({"objects": [{"name": "Stage0", "components": {"StageRoute": {"waypoints": [], "speed": 0}}}]})");
  ASSERT_NE(route, nullptr);
  // Neither coolAt nor coolHeat is written in this scene, so the defaults must mean no stop.
  EXPECT_FALSE(route->HasCoolingStop());
  // The scene has both an empty waypoint list and a speed of 0, yet exactly one fault is expected,
  // the one about the waypoints.
  ASSERT_EQ(faults->errors().size(), 1u);
  EXPECT_NE(faults->errors()[0].find("scenes/route.scene: Stage0"), std::string::npos) << faults->errors()[0];
  EXPECT_NE(faults->errors()[0].find("no waypoints"), std::string::npos) << faults->errors()[0];
}

}  // namespace
}  // namespace bw::test
