// The crane's parts set from data, and what they make of missing or wrong pieces: one line each
// and a level that keeps running.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/types/ContentTypes.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "game/logging/Hooker.h"
#include "game/logging/TreeChanger.h"
#include "game/logging/TreeHookFinder.h"
#include "tests/support/DataFolder.h"
#include "tests/support/TestWorld.h"
#include "tests/support/TestAssets.h"

namespace bw::game {
namespace {

class CraneDataTest : public ::testing::Test {
 protected:
  void SetUp() override { Resources::Of(*tw).SetRoots({data.path()}); }

  // Builds scenes/x.scene and runs until its components have started.
  void Build(const std::string& objects) {
    data.Write("scenes/x.scene", "{\"objects\": [" + objects + "]}");
    report = std::make_shared<DataReport>();
    tw->log().ClearCaptured();
    test::LoadSceneFile(tw, "scenes/x.scene", {.visuals = false, .report = report});
  }
  template <class T>
  T& OnCanvas() {
    return *tw->Find("Canvas")->GetComponent<T>();
  }
  int Lines(LogLevel level) {
    int n = 0;
    for (const LogLine& line : tw->log().Captured()) n += line.level == level;
    return n;
  }

  test::TestWorld tw;
  test::DataFolder data;
  std::shared_ptr<DataReport> report;
};

TEST_F(CraneDataTest, TemplatesThatCannotWorkAreNamedOnce) {
  data.Write("prefabs/plain.prefab", R"({"name": "Plain", "children": [{"name": "Top"}]})");
  struct Case {
    const char* name;
    const char* canvas;  // the crane's components on "Canvas"
    std::vector<std::string> errors;
  } cases[] = {
      {"a marker without a Targetter", R"("TreeHookFinder": {"TargetterObj": {"prefab": "prefabs/plain.prefab"}})",
       {"scenes/x.scene: Canvas: TreeHookFinder: TargetterObj \"Plain\" has no Targetter"}},
      {"a physics tree without a body", R"("TreeChanger": {"RigidTree": {"prefab": "prefabs/plain.prefab"}})",
       {"scenes/x.scene: Canvas: TreeChanger: RigidTree \"Plain\" has no Rigidbody on its first child"}},
      {"a winch that pushes", R"("Hooker": {"Force": -5})",
       {"scenes/x.scene: Canvas: Hooker: Force is -5.000000; a winch pulls, it never pushes"}},
  };
  for (const Case& c : cases) {
    Build(std::string(R"({"name": "Canvas", "components": {)") + c.canvas + "}}");
    EXPECT_EQ(report->errors(), c.errors) << c.name;
  }
}

// A level with the crane's parts but no hook point, no camera rig and no winch panel: one warning
// per missing piece, then the button, the markers' key and the winch run without them.
TEST_F(CraneDataTest, ALevelWithoutAHookWarnsOnceAndKeepsRunning) {
  Build(R"({"name": "Canvas", "components": {"Canvas": {}, "RectTransform": {},
              "TreeHookFinder": {}, "Hooker": {}, "TreeChanger": {}}},
           {"name": "Pine", "tag": "Tree", "position": [0, 3, 10]})");
  EXPECT_TRUE(report->errors().empty());
  const int warnings = Lines(LogLevel::Warning);
  EXPECT_EQ(warnings, 4) << "no rig, and no hook for the search; no cable and no hook for the winch";
  TreeHookFinder& finder = OnCanvas<TreeHookFinder>();
  finder.TreeSearchButton();
  EXPECT_TRUE(finder.Searching) << "a search opens all the same";
  finder.TreeSearchButton();
  EXPECT_FALSE(finder.Searching) << "and closes on the next press without a rig";
  OnCanvas<Hooker>().ConnectMe(*tw->Find("Pine"));
  tw.RunFor(1.0);
  EXPECT_EQ(Lines(LogLevel::Error), 0);
  EXPECT_LE(Lines(LogLevel::Warning), warnings + 3) << "one line per piece the hooking lacked";
}

}  // namespace
}  // namespace bw::game
