/*
 * Builds small scene files in a running world and checks what they leave behind: fields set,
 * references bound to live objects, clicks that reach game methods, and complaints about stage
 * lists that don't fit. The fixture holds one world, one data folder and the current report. Build
 * writes the scene, loads it and steps the world; At then finds components by path in the active
 * scene, so it is of use only after a Build.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/types/ContentTypes.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/Store.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "game/flow/CallAndShowInterstitial.h"
#include "game/flow/GameEngine.h"
#include "game/terrain/ZVC_WheelCollider.h"
#include "game/truck/ZVC_CarControllerV3.h"
#include "tests/support/DataFolder.h"
#include "tests/support/TestWorld.h"

namespace bw::content {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::shared_ptr<const TypeRegistry> Types() { return ContentTypes(); }

// Scene files written to a folder of their own, built through the scene manager as a level is.
class GameTypesTest : public ::testing::Test {
 protected:
  test::TestWorld tw;
  test::DataFolder data;
  // Shared with the build steps. A test that builds more than once puts a new report here before
  // each Build.
  std::shared_ptr<DataReport> report = std::make_shared<DataReport>();

  // Only the folder is named here; the tests write their files into it afterwards.
  void SetUp() override { Resources::Of(*tw).SetRoots({data.path()}); }

  // Builds scenes/x.scene and runs until its components have started.
  Scene& Build(const std::string& scene) {
    // The path is the same for each call, so a later Build overwrites the scene of the one before.
    data.Write("scenes/x.scene", scene);
    BuildList list;
    // The report pointer is copied when Build is called, so these steps go on writing to that
    // report even if the member is replaced later.
    list.Add("X", [r = report](SceneSteps& steps) {
      SceneBuilder::AddSteps(steps, Types(), "scenes/x.scene", {.visuals = false, .report = r});
    });
    // An entry with no steps, so that the name "Loading" is in the list but has nothing to build.
    list.AddNamed("Loading", [](SceneSteps&) {});
    tw->scenes().SetBuildList(std::move(list));
    // Index 0 is "X", the first entry added above.
    tw->scenes().LoadScene(0);
    tw.Step(2);
    return tw->activeScene();
  }
  // Only the first slash splits the path: "Canvas/Menu/Resume" finds the root "Canvas" and then
  // "Menu/Resume" below it, while "Canvas" alone gives the root itself. A missing object or
  // component throws, which fails the test, so callers may use the reference without a check.
  template <class T>
  T& At(const std::string& path) {
    const size_t slash = path.find('/');
    GameObject* root = tw->activeScene().Find(path.substr(0, slash), true);
    Transform* t = root && slash != std::string::npos ? root->transform().Find(path.substr(slash + 1))
                                                      : root ? &root->transform() : nullptr;
    T* c = t ? t->gameObject().GetComponent<T>() : nullptr;
    if (!c) throw std::runtime_error("nothing of the wanted type at " + path);
    return *c;
  }
};

// One level that uses many forms a value can take: numbers, lists, an enum by name, objects by
// path, a prefab by file, and click targets written as object and component. Two stages, two
// prices and a MaxStage of 2 agree, so the level controller has nothing to report.
constexpr const char* kLevel = R"({
  "objects": [
    { "name": "Canvas",
      "components": {
        "GameEngine": { "Stages": ["Stages/Stage0", "Stages/Stage1"], "MaxStage": 2, "prices": [300, 450],
                        "dmgpen": 20, "Menu": "Canvas/Menu", "ResumeLevel": "Canvas/Menu/Resume" },
        "CallAndShowInterstitial": {} },
      "children": [
        { "name": "Menu", "active": false, "children": [
          { "name": "Resume",
            "components": { "Button": { "onClick": [{ "target": "Canvas:GameEngine", "call": "MenuToggle" }] } } },
          { "name": "MainMenu",
            "components": { "Button": { "onClick": [
              { "target": "Canvas:CallAndShowInterstitial", "call": "RequestReklam", "arg": 2 }] } } } ] } ] },
    { "name": "Stages", "children": [{ "name": "Stage0" }, { "name": "Stage1" }] },
    { "name": "Truck", "tag": "Player",
      "components": {
        "ZVC_CarControllerV3": { "engineTorque": 400, "gearSpeeds": [12, 22, 34], "totalGears": 3,
                                 "_wheelTypeChoise": "AWD", "Heater": 1, "COM": "Truck/COM",
                                 "RearLeftWheelCollider": "Truck/RearLeft",
                                 "ExtraRearWheelsCollider": ["Truck/ExtraLeft"] } },
      "children": [
        { "name": "COM", "position": [0, 0.3, 0.4] },
        { "name": "RearLeft",
          "components": { "ZVC_WheelCollider": { "canSteer": true, "RotateMe": true, "maxClods": 3,
                                                 "Camur": [{ "prefab": "prefabs/clod.prefab" }] } } },
        { "name": "ExtraLeft", "components": { "ZVC_WheelCollider": {} } } ] }
  ]
})";

TEST_F(GameTypesTest, ASceneFileSetsGameAndVehicleFieldsAndBindsControlsToGameMethods) {
  // The level names this file under "Camur", so it has to exist before Build. Its scale of 0.5 is
  // how the template is recognised below.
  data.Write("prefabs/clod.prefab", R"({ "name": "Clod", "scale": [0.5, 0.5, 0.5] })");
  Build(kLevel);
  EXPECT_THAT(report->errors(), IsEmpty());

  auto& engine = At<game::GameEngine>("Canvas");
  EXPECT_THAT(engine.prices, ElementsAre(300, 450));
  EXPECT_EQ(engine.dmgpen, 20);
  ASSERT_EQ(engine.Stages.size(), 2u);
  // Addresses are compared: the field must point at the scene's own object, not at a copy of it.
  EXPECT_EQ(engine.Stages[1].get(), &At<Transform>("Stages/Stage1").gameObject());
  EXPECT_TRUE(engine.Stages[0]->activeSelf());  // the controller started on stage 0

  auto& truck = At<game::ZVC_CarControllerV3>("Truck");
  auto& rear = At<game::ZVC_WheelCollider>("Truck/RearLeft");
  EXPECT_EQ(truck.engineTorque, 400.f);
  EXPECT_THAT(truck.gearSpeeds, ElementsAre(12.f, 22.f, 34.f));
  EXPECT_EQ(truck._wheelTypeChoise, vehicle::ZVC_WheelType::AWD);
  EXPECT_EQ(truck.COM.get(), &At<Transform>("Truck/COM"));
  EXPECT_EQ(truck.RearLeftWheelCollider.get(), &rear);
  ASSERT_EQ(truck.ExtraRearWheelsCollider.size(), 1u);
  EXPECT_EQ(truck.ExtraRearWheelsCollider[0].get(), &At<game::ZVC_WheelCollider>("Truck/ExtraLeft"));
  EXPECT_TRUE(rear.canSteer);  // the package's field, through the derived type
  EXPECT_TRUE(rear.RotateMe);
  EXPECT_EQ(rear.maxClods, 3);
  ASSERT_EQ(rear.Camur.size(), 1u);
  ASSERT_TRUE(rear.Camur[0]);
  EXPECT_FALSE(rear.Camur[0]->activeInHierarchy());  // a template, never run itself
  EXPECT_EQ(rear.Camur[0]->transform().localScale().x, 0.5f);

  // The menu is inactive in the file, so this first MenuToggle opens it and brings the time scale
  // to 0.
  At<Button>("Canvas/Menu/Resume").onClick.Invoke();
  EXPECT_TRUE(engine.Menu->activeSelf());
  EXPECT_EQ(tw->time().timeScale(), 0.f);
  At<Button>("Canvas/Menu/MainMenu").onClick.Invoke();
  // The binding's "arg" of 2 was handed to RequestReklam and shows up in whatDo.
  EXPECT_EQ(At<game::CallAndShowInterstitial>("Canvas").whatDo, 2);
  EXPECT_EQ(tw->store().GetInt("LoadLevel"), 1);  // the menu step went on towards the main menu
}

TEST_F(GameTypesTest, TheLevelControllerCheckNamesAStageListThatDoesNotFitItsPrices) {
  struct Case {
    const char* name;
    const char* engine;
    // Compared as a whole and in order, so an empty list demands that nothing is reported.
    std::vector<std::string> errors;
  } cases[] = {
      {"lists that fit", R"("Stages": ["S0", "S1"], "prices": [1, 2], "MaxStage": 2)", {}},
      {"a price missing", R"("Stages": ["S0", "S1"], "prices": [1], "MaxStage": 2)",
       {"scenes/x.scene: Canvas: GameEngine: 2 stages but 1 price"}},
      {"more stages counted than listed", R"("Stages": ["S0", "S1"], "prices": [1, 2], "MaxStage": 3)",
       {"scenes/x.scene: Canvas: GameEngine: MaxStage is 3 but there are 2 stages"}},
  };
  for (const Case& c : cases) {
    // Has to come before Build, which copies the pointer; otherwise the lines of earlier cases
    // would be counted again.
    report = std::make_shared<DataReport>();
    // Both stage objects are in each scene, so the names in "Stages" have something to resolve to
    // and the cases differ only in their counts.
    Build(std::string(R"({ "objects": [ { "name": "S0" }, { "name": "S1" },
                           { "name": "Canvas", "components": { "GameEngine": { )") +
          c.engine + "} } } ] }");
    EXPECT_EQ(report->errors(), c.errors) << c.name;
  }
}

}  // namespace
}  // namespace bw::content
