/*
 * Builds small scenes from JSON text through the normal scene loading and checks what the scenery
 * generators put into them. SceneryScene writes the text to a temporary folder, loads it with or
 * without visuals, and leaves the world and the error report open to the tests. Three tests share
 * one valley and measure it with the TerrainShape generated there, checking ground heights, tree
 * positions and places along the road. The last, table-driven test feeds faulty parameters to the
 * forest and expects a single error line and a scene that is still built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/generators/TerrainShape.h"
#include "content/types/ContentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/ReadContext.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "game/flow/StageRoute.h"
#include "tests/support/DataFolder.h"
#include "tests/support/TestWorld.h"

namespace bw::content {
namespace {

// A scene file in a folder of its own, built through the scene manager as a level would be.
class SceneryScene {
 public:
  // The file and the resource root must be in place before the scene is asked for. One step of the
  // world follows the load, because the tests look objects up as soon as the constructor returns.
  SceneryScene(const std::string& text, bool drawn) {
    data_.Write("scenes/x.scene", text);
    Resources::Of(*world).SetRoots({data_.path()});
    SceneBuildOptions options;
    options.visuals = drawn;
    options.report = report;
    BuildList list;
    // The options are captured by value, since the build list keeps this function beyond the
    // constructor's locals. The copy still points to the same report, so errors found while
    // building reach the test.
    list.Add("X", [options](SceneSteps& steps) { SceneBuilder::AddSteps(steps, ContentTypes(), "scenes/x.scene", options); });
    world->scenes().SetBuildList(std::move(list));
    world->scenes().LoadScene("X");
    world.Step();
  }

  GameObject& Object(const std::string& name) {
    GameObject* obj = world->activeScene().Find(name, true);
    EXPECT_TRUE(obj) << name;
    return *obj;
  }
  // Asks the same content types and world as the scene did, so a test can compare the mesh it gets
  // with those on the generated objects.
  std::shared_ptr<Mesh> MakeMesh(const Json& desc) {
    ReadContext ctx(*world, *ContentTypes(), *report, true);
    return ContentTypes()->MakeResource<Mesh>(desc, ctx);
  }

  test::TestWorld world;
  // Created before the constructor body runs, which hands it to the build options.
  std::shared_ptr<DataReport> report = std::make_shared<DataReport>();

 private:
  test::DataFolder data_;
};

// The forest comes first in the file: it waits for the terrain it stands on.
const char* const kValley = R"({ "objects": [
  { "name": "Forest", "generate": { "type": "Forest", "count": 80, "seed": 7, "vergeReach": [1, 6],
      "species": [ { "mesh": { "height": 12, "generate": "Pine" } } ],
      "components": { "BoxCollider": { "isTrigger": true, "size": [2, 3, 2] } } } },
  { "name": "Terrain", "generate": { "type": "Terrain", "size": [120, 200], "corner": [-60, -20], "resolution": 121,
      "road": { "points": [[0, 0, -20], [8, 3, 80], [-6, 6, 180]], "halfWidth": 5 },
      "banks": { "slope": 0.3, "max": 12, "blend": 10, "lift": 1 }, "swells": [] } },
  { "name": "Bushes", "generate": { "type": "Undergrowth", "count": 30 } },
  { "name": "Stage", "generate": { "type": "RoadRoute", "from": 20, "to": 120, "spacing": 25 }, "children": [
    { "name": "Finish", "generate": { "type": "OnRoad", "along": 120, "offset": 2, "height": 1 } } ] }
] })";

TEST(SceneryGeneratorsTest, GroundIsLevelOnTheRoadAndRisesOffIt) {
  SceneryScene scene(kValley, false);
  EXPECT_TRUE(scene.report->ok()) << scene.report->errors().front();
  GameObject& terrain = scene.Object("Terrain");
  ASSERT_TRUE(terrain.GetComponent<TerrainCollider>());
  EXPECT_EQ(terrain.GetComponent<TerrainCollider>()->resolution(), 121);
  const TerrainShape* shape = terrain.GetComponent<TerrainShape>();
  ASSERT_TRUE(shape && shape->ready());
  // The samples keep 5 units away from both ends of the road.
  for (float along = 5.f; along < shape->roadLength() - 5.f; along += 17.f) {
    const RoadPoint road = shape->RoadPointAt(along);
    // The road's direction turned a quarter in the ground plane: (0, 0, 1) gives (1, 0, 0). The
    // height is left at 0, so steps along it stay horizontal even where the road climbs.
    const Vector3 right{road.direction.z, 0, -road.direction.x};
    const float y = road.position.y;
    // The road's half width is 5, so 4 to either side is still on it. All three points are
    // compared with the height of the centre, which makes the road level from side to side.
    for (float across : {-4.f, 0.f, 4.f}) {
      const Vector3 p = road.position + right * across;
      EXPECT_NEAR(shape->HeightAt(p.x, p.z), y, 0.08f) << "along " << along << " across " << across;
    }
    // Off the road the banks climb, higher the further out.
    for (float side : {-1.f, 1.f}) {
      float last = y;
      // Starts from the road's height, and each sample must be more than 1 above the one before,
      // so at 30 out the bank stands over 3 above the road.
      for (float out : {10.f, 20.f, 30.f}) {
        const Vector3 p = road.position + right * (side * out);
        const float h = shape->HeightAt(p.x, p.z);
        EXPECT_GT(h, last + 1.f) << "along " << along << " out " << side * out;
        last = h;
      }
    }
  }
}

TEST(SceneryGeneratorsTest, TreesStandOffTheRoadAndOnlyDrawnWorldsGetModels) {
  // The same text is built twice with only the visuals differing, so any difference between the
  // two worlds comes from drawing.
  SceneryScene headless(kValley, false), drawn(kValley, true);
  // Headless loads skip what only drawing needs without calling it unknown.
  for (SceneryScene* scene : {&headless, &drawn}) EXPECT_TRUE(scene->report->ok()) << scene->report->errors().front();
  const TerrainShape& shape = *drawn.Object("Terrain").GetComponent<TerrainShape>();
  const auto trees = drawn.Object("Forest").transform().children();
  const auto bare = headless.Object("Forest").transform().children();
  ASSERT_EQ(trees.size(), 80u);
  ASSERT_EQ(bare.size(), trees.size());
  // The species' mesh description with its keys in the other order. The pointer comparison in the
  // loop holds only if this request returns the mesh the trees already use and not an equal new
  // one.
  const std::shared_ptr<Mesh> pine = drawn.MakeMesh(Json{{"generate", "Pine"}, {"height", 12}});
  for (size_t i = 0; i < trees.size(); ++i) {
    GameObject& tree = trees[i]->gameObject();
    EXPECT_EQ(tree.tag, "Tree");
    // The capsule comes from the generator itself; nothing in the scene text asks for it. The box
    // is the one listed under the forest's components, and its isTrigger value must have been
    // applied.
    const CapsuleCollider* trunk = tree.GetComponent<CapsuleCollider>();
    ASSERT_TRUE(trunk);
    const BoxCollider* knock = tree.GetComponent<BoxCollider>();
    ASSERT_TRUE(knock);
    EXPECT_TRUE(knock->isTrigger());
    const Vector3 at = tree.transform().position();
    // The valley's vergeReach starts at 1 and its road is 5 wide on each side, so no tree may
    // stand nearer than 6 to the middle; 0.01 is left for rounding.
    EXPECT_GE(shape.RoadDistance(at.x, at.z), shape.roadHalfWidth() + 1.f - 0.01f);
    // The capsule's foot is on the ground.
    EXPECT_NEAR(at.y - trunk->height() / 2, shape.HeightAt(at.x, at.z), 1e-3f);
    // The same layout in both worlds; the model, sharing the one mesh of its description, only where drawn.
    EXPECT_EQ(bare[i]->position(), at);
    // Asserted, not just expected, because the next line takes child 0 without checking.
    ASSERT_EQ(trees[i]->childCount(), 1);
    EXPECT_EQ(trees[i]->GetChild(0)->gameObject().GetComponent<MeshFilter>()->sharedMesh(), pine);
    EXPECT_EQ(bare[i]->childCount(), 0);
  }
  // Undergrowth and the Ground child exist for drawing only. In the headless world the Bushes
  // object is still there but has no children.
  EXPECT_GT(drawn.Object("Bushes").transform().childCount(), 0);
  EXPECT_EQ(headless.Object("Bushes").transform().childCount(), 0);
  EXPECT_TRUE(drawn.Object("Terrain").transform().Find("Ground"));
  EXPECT_FALSE(headless.Object("Terrain").transform().Find("Ground"));
}

TEST(SceneryGeneratorsTest, StagePlacesAndRoutesFollowTheRoad) {
  SceneryScene scene(kValley, false);
  const TerrainShape& shape = *scene.Object("Terrain").GetComponent<TerrainShape>();
  const RoadPoint finish = shape.RoadPointAt(120.f);
  const Transform& gate = scene.Object("Finish").transform();
  const Vector3 right{finish.direction.z, 0, -finish.direction.x};
  // The Finish is described as 120 along, offset 2 and height 1, so it should be 2 to the right of
  // the road's middle and 1 above it.
  const Vector3 expected = finish.position + right * 2.f + Vector3(0, 1, 0);
  EXPECT_NEAR(Vector3::Distance(gate.position(), expected), 0.f, 0.05f);
  // Both vectors have length 1, so a dot product of 1 means the gate faces along the road.
  EXPECT_NEAR(Vector3::Dot(gate.forward(), finish.direction), 1.f, 1e-4f);

  const auto* route = scene.Object("Stage").GetComponent<game::StageRoute>();
  ASSERT_TRUE(route);
  // The route runs from 20 to 120 in steps of 25 and leaves out its starting point: 20 + 25 = 45
  // is the first waypoint.
  ASSERT_EQ(route->waypoints.size(), 4u);  // 45, 70, 95 and the finish at 120
  for (const Vector3& w : route->waypoints) EXPECT_LT(shape.RoadDistance(w.x, w.z), 0.01f);
  // The route ends in the middle of the road, while the gate at the same distance stands 2 to the
  // side.
  EXPECT_NEAR(Vector3::Distance(route->waypoints.back(), finish.position), 0.f, 0.05f);
}

struct FaultCase {
  const char* name;
  const char* forest;  // the Forest generator's parameters
  const char* line;    // what its one error line says
  int trees;           // planted all the same
};

// Without this googletest would print the case as raw bytes. It is found through the namespace of
// FaultCase, so the two have to stay together.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class SceneryFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(SceneryFaultTest, GivesOneErrorLineAndStillBuilds) {
  const FaultCase& c = GetParam();
  // The case's text is pasted in after the count of 5, so it has to be one or more complete JSON
  // members without a trailing comma.
  const std::string text = std::string(R"({ "objects": [ { "name": "Terrain", "generate": { "type": "Terrain", "resolution": 33 } },
    { "name": "Forest", "generate": { "type": "Forest", "count": 5, )") + c.forest + "} } ] }";
  // Built with visuals, since headless loads skip what only drawing needs and the misspelt mesh
  // parameter has to be read.
  SceneryScene scene(text, true);
  // Exactly one line is allowed even where the fault touches all five trees, as with the misspelt
  // collider field.
  ASSERT_EQ(scene.report->errors().size(), 1u) << scene.report->errors().front();
  EXPECT_NE(scene.report->errors().front().find(c.line), std::string::npos) << scene.report->errors().front();
  EXPECT_EQ(scene.Object("Forest").transform().childCount(), c.trees);
}

// The expected texts give the object's name and then the dotted path to the fault. A bad parameter
// or field leaves all 5 trees standing; only a terrain that cannot be found leaves none, as there
// is no ground to plant them on.
INSTANTIATE_TEST_SUITE_P(
    Faults, SceneryFaultTest,
    testing::Values(FaultCase{"UnknownParameter", R"("sede": 4)", "x.scene: Forest: Forest.sede: unknown parameter", 5},
                    FaultCase{"WrongType", R"("seed": "four")", "Forest: Forest.seed: expected a whole number", 5},
                    FaultCase{"UnknownMeshParameter", R"("species": [{"mesh": {"generate": "Pine", "hieght": 9}}])",
                              "Forest: Pine.hieght: unknown parameter", 5},
                    FaultCase{"BadFieldOnEveryTree", R"("components": {"BoxCollider": {"sise": [1, 1, 1]}})",
                              "Forest: Forest.components.BoxCollider.sise: BoxCollider has no field \"sise\"", 5},
                    FaultCase{"NoTerrain", R"("terrain": "Hills")", "Forest: Forest.terrain: no object at \"Hills\"", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw::content
