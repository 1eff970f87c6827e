/*
 * Builds scenes from JSON text written to a data folder and checks the resulting objects,
 * references, events and error lines. A small type table describes a sample component, a
 * drawing-only marker and two generators, so the loader is tested without the game's own types.
 * Most tests write their files first, then have the fixture build the scene detached from the
 * running world, and read the objects or the captured log. The last test loads through the live
 * scene manager instead, because it is about which scene ends up active.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/Params.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/support/DataFolder.h"
#include "tests/support/TestWorld.h"

namespace bw {
namespace {

// A component with one field of each kind the loader reads, and methods for events.
struct Sample : ComponentOf<Sample> {
  // The defaults matter: a field that the file leaves out keeps the value given here.
  int count = 0;
  float speed = 1.f;
  bool on = false;
  std::string label;
  Vector3 at;
  Color tint;
  std::vector<int> list;
  Ref<GameObject> other;
  Ref<Transform> spot;
  Ref<Sample> peer;
  std::vector<Ref<GameObject>> many;
  // Filled from a {"prefab": ...} spec, in which case it points at a hidden template in the scene,
  // meant to be copied.
  Ref<GameObject> copyOf;
  // A resource held by shared pointer, so two components with equal specs can be compared by
  // address.
  std::shared_ptr<std::string> blob;
  Event<> clicked;
  Event<float> moved;

  // These three record what the events called. They are not in the type table, so a scene file
  // cannot set them and a change can only come from a call.
  int pings = 0;
  // Starts at -1 so that a call that passes 0 can be told from no call at all.
  int taken = -1;
  float moves = 0.f;
  void Ping() { ++pings; }
  void Take(int v) { taken = v; }
  void Move(float v) { moves = v; }
};

// Has no data. It exists to be registered as visual, which decides whether it is built at all.
struct Marker : ComponentOf<Marker> {};

// Builds the table that connects names in the files to members in C++. The table is returned as
// const, so it cannot change once scenes use it.
std::shared_ptr<const TypeRegistry> Types() {
  auto types = std::make_shared<TypeRegistry>();
  // The strings are the keys that scene files use. A new field of Sample stays out of reach of the
  // files until it is listed here.
  types->Component<Sample>("Sample")
      .Field("count", &Sample::count)
      .Field("speed", &Sample::speed)
      .Field("on", &Sample::on)
      .Field("label", &Sample::label)
      .Field("at", &Sample::at)
      .Field("tint", &Sample::tint)
      .Field("list", &Sample::list)
      .Field("other", &Sample::other)
      .Field("spot", &Sample::spot)
      .Field("peer", &Sample::peer)
      .Field("many", &Sample::many)
      .Field("copyOf", &Sample::copyOf)
      .Field("blob", &Sample::blob)
      .Field("clicked", &Sample::clicked)
      .Field("moved", &Sample::moved)
      .Method("Ping", &Sample::Ping)
      .Method("Take", &Sample::Take)
      .Method("Move", &Sample::Move)
      .Check([](const Sample& s, ReadContext& ctx) {
        // Judges the finished component, not a single key, so the message names the object and
        // Sample but no field: "X: Sample: count below 0".
        if (s.count < 0) ctx.Error("count below 0");
      });
  // Visual parts are built only when the build options ask for visuals; otherwise they are left
  // out without an error.
  types->Component<Marker>("Marker").Visual();
  // Joins the text and the number, so "ab" with times 2 gives "ab2"; it does not repeat the text.
  // Left out, the parameters are "" and 1. Any other key in the spec is reported as an unknown
  // parameter.
  types->ResourceGenerator<std::string>("Text", [](Params& p) {
    return std::make_shared<std::string>(p.Get<std::string>("text", "") + std::to_string(p.Get("times", 1)));
  });
  // Rows of children; the last one comes in a later step.
  types->Generator("Rows", [](GenerateContext& g) {
    const int n = g.params().Get("count", 2);
    // Makes all rows but the last. With count 3 this gives row0 and row1, and the later step adds
    // row2.
    for (int i = 0; i + 1 < n; ++i) g.scene().CreateGameObject("row" + std::to_string(i), &g.object().transform());
    // The later step runs after this function has returned, so it keeps its own copies. It holds a
    // Ref and tests it, and does nothing if the object is gone by then.
    Ref<GameObject> at(&g.object());
    g.Later([at, n] {
      if (at) at->scene().CreateGameObject("row" + std::to_string(n - 1), &at->transform());
    });
  });
  return types;
}

class SceneFileTest : public ::testing::Test {
 protected:
  // Resource names in the tests are relative to the data folder. The log is cleared so that lines
  // from starting the world do not count as load errors.
  SceneFileTest() {
    Resources::Of(*tw).SetRoots({data.path()});
    tw->log().ClearCaptured();
  }

  // The scene built from `file` as the game builds it, never made live.
  std::unique_ptr<Scene> Build(const std::string& file, bool visuals = false) {
    BuildList list;
    SceneBuildOptions options;
    options.visuals = visuals;
    options.objectsPerStep = 2;  // several object steps even for small files
    // The lambda is moved into the scene manager and outlives this call, so it copies the file
    // name and the options. The type table is reached through the fixture.
    list.Add("Test", [this, file, options](SceneSteps& steps) { SceneBuilder::AddSteps(steps, types, file, options); });
    tw->scenes().SetBuildList(std::move(list));
    std::string failure;
    // Returns null when the scene cannot be built and puts the reason in failure. The reason is
    // kept in lastFailure so that tests can print it.
    auto scene = tw->scenes().BuildDetached("Test", failure);
    lastFailure = failure;
    return scene;
  }
  // Finds inactive objects too, and throws when the object or component is absent, because a
  // reference cannot be null. With two components of the same type on an object, the tests get the
  // one listed first in the file.
  template <class T = Sample>
  T& On(Scene& scene, const std::string& name) {
    GameObject* obj = scene.Find(name, true);
    EXPECT_NE(obj, nullptr) << name;
    T* c = obj ? obj->GetComponent<T>() : nullptr;
    if (!c) throw std::runtime_error("no component on " + name);
    return *c;
  }
  // Keeps error lines only, in the order they were logged.
  std::vector<std::string> Errors() {
    std::vector<std::string> out;
    for (const auto& line : tw.world.log().Captured())
      if (line.level == LogLevel::Error) out.push_back(line.text);
    return out;
  }

  test::TestWorld tw;
  test::DataFolder data;
  std::shared_ptr<const TypeRegistry> types = Types();
  std::string lastFailure;
};

TEST_F(SceneFileTest, FieldsReferencesPrefabsAndEvents) {
  // Three kinds of path inside a prefab: "Arm" starts at the prefab's root, "~" is that root, and
  // "." is the object holding the component.
  data.Write("prefabs/unit.prefab", R"({
    "name": "Unit", "components": {"Sample": {"count": 1, "label": "base", "peer": "Arm"}},
    "children": [{"name": "Arm", "components": {"Sample": {"count": 10, "spot": "~", "other": "."}}}]
  })");
  // JSON keys must differ, so a second component of one type takes a suffix, as in "Sample#2".
  // Copy and Plain come from the same prefab, which shows that changes to one instance do not
  // reach the other. Keys under "overrides" are paths inside the prefab.
  data.Write("scenes/s.scene", R"({
    // comments are allowed
    "objects": [
      {"name": "Root", "tag": "Player", "layer": 3, "position": [1, 2, 3], "rotation": [0, 90, 0],
       "components": {"Sample": {"count": 7, "speed": 2.5, "on": true, "label": "hi", "at": [4, 5, 6],
                                 "tint": "#ff000080", "list": [1, 2, 3], "other": "Root/Kid", "spot": "Root/Kid",
                                 "peer": "Root/Kid:Sample", "many": ["Root", "Root/Kid"],
                                 "blob": {"generate": "Text", "text": "ab", "times": 2},
                                 "clicked": [{"target": "Root/Kid:Sample", "call": "Ping"},
                                             {"target": "Root/Kid:Sample", "call": "Take", "arg": 4},
                                             {"target": "Root/Kid", "call": "SetActive", "arg": false}],
                                 "moved": [{"target": "Root:Sample", "call": "Move"}]},
                      "Sample#2": {"count": 2, "enabled": false}},
       "children": [{"name": "Kid", "components": {"Sample": {"blob": {"generate": "Text", "text": "ab", "times": 2}}}}]},
      {"instance": "prefabs/unit.prefab", "name": "Copy", "position": [0, 0, 9],
       "components": {"Sample": {"label": "over", "many": ["Root", "Copy", "Copy/Arm"]}},
       "overrides": {"Arm": {"active": false, "components": {"Sample": {"count": 11}}}}},
      {"instance": "prefabs/unit.prefab", "name": "Plain", "components": {"Sample": null}},
      {"name": "Holder", "components": {"Sample": {"copyOf": {"prefab": "prefabs/unit.prefab"}}}}
    ]
  })");
  auto scene = Build("scenes/s.scene");
  ASSERT_TRUE(scene) << lastFailure;
  // Errors()[0] is safe on an empty list here, because the message after << is evaluated only if
  // the check fails.
  EXPECT_TRUE(Errors().empty()) << Errors()[0];

  GameObject& root = *scene->Find("Root");
  Sample& s = On(*scene, "Root");
  EXPECT_EQ(root.tag, "Player");
  EXPECT_EQ(root.layer, 3);
  EXPECT_FLOAT_EQ(root.transform().localPosition().z, 3.f);
  EXPECT_NEAR(root.transform().localEulerAngles().y, 90.f, 1e-3f);
  EXPECT_EQ(s.count, 7);
  EXPECT_FLOAT_EQ(s.speed, 2.5f);
  EXPECT_TRUE(s.on);
  EXPECT_EQ(s.label, "hi");
  EXPECT_FLOAT_EQ(s.at.y, 5.f);
  // The tint "#ff000080" ends in alpha 0x80, which is 128 of 255.
  EXPECT_NEAR(s.tint.a, 128.f / 255.f, 1e-6f);
  EXPECT_EQ(s.list, (std::vector<int>{1, 2, 3}));
  GameObject& kid = *scene->Find("Kid", true);
  EXPECT_EQ(s.other.get(), &kid);
  EXPECT_EQ(s.spot.get(), &kid.transform());
  // The ":Sample" suffix picks the component on the object that the path names.
  EXPECT_EQ(s.peer.get(), kid.GetComponent<Sample>());
  ASSERT_EQ(s.many.size(), 2u);
  EXPECT_EQ(s.many[0].get(), &root);
  ASSERT_TRUE(s.blob);
  EXPECT_EQ(*s.blob, "ab2");
  // Compares the pointers, not the strings: the generator must have run once for both specs.
  EXPECT_EQ(s.blob, kid.GetComponent<Sample>()->blob) << "equal specs share one resource";
  EXPECT_EQ(root.GetComponents<Sample>().size(), 2u);
  // Components come back in file order, so index 0 is "Sample" and index 1 is "Sample#2".
  EXPECT_TRUE(root.GetComponents<Sample>()[0]->enabled());
  EXPECT_FALSE(root.GetComponents<Sample>()[1]->enabled()) << "any component can start switched off";
  EXPECT_EQ(root.GetComponents<Sample>()[1]->count, 2);

  // Runs the three calls listed for the event. The last switches Kid off, but it still exists and
  // can be inspected through the reference.
  s.clicked.Invoke();
  EXPECT_EQ(kid.GetComponent<Sample>()->pings, 1);
  EXPECT_EQ(kid.GetComponent<Sample>()->taken, 4);
  EXPECT_FALSE(kid.activeSelf());
  s.moved.Invoke(0.75f);
  EXPECT_FLOAT_EQ(s.moves, 0.75f) << "a call without an argument passes the event's value";

  // Inside the prefab, paths start at the copy's root; overrides merge field by field.
  Sample& copy = On(*scene, "Copy");
  EXPECT_EQ(copy.label, "over");
  // What the scene file writes into the copy resolves where the scene file's paths do.
  ASSERT_EQ(copy.many.size(), 3u);
  EXPECT_EQ(copy.many[0].get(), &root);
  EXPECT_EQ(copy.many[1].get(), scene->Find("Copy", true));
  // The scene file gives a Sample block without a count, so the prefab's 1 stays. Had the block
  // replaced the whole component, this would be 0.
  EXPECT_EQ(copy.count, 1);
  // Looked up under Copy, because Plain and the template have an Arm of their own and a search by
  // name could return the wrong one.
  Transform* copyArm = scene->Find("Copy", true)->transform().Find("Arm");
  ASSERT_NE(copyArm, nullptr);
  EXPECT_FALSE(copyArm->gameObject().activeSelf());
  EXPECT_EQ(copyArm->gameObject().GetComponent<Sample>()->count, 11);
  // The prefab's "Arm" must lead to this copy's Arm, not to the one in another instance.
  EXPECT_EQ(copy.peer.get(), copyArm->gameObject().GetComponent<Sample>());
  EXPECT_EQ(copyArm->gameObject().GetComponent<Sample>()->spot.get(), &scene->Find("Copy", true)->transform());
  EXPECT_EQ(copyArm->gameObject().GetComponent<Sample>()->other.get(), &copyArm->gameObject()) << "\".\" is the object itself";
  EXPECT_EQ(scene->Find("Plain", true)->GetComponent<Sample>(), nullptr) << "a component set to null is removed";

  // A template: built once, hidden, its own references inside it.
  Sample& holder = On(*scene, "Holder");
  ASSERT_TRUE(holder.copyOf);
  // activeInHierarchy also takes the parents into account, so it is false whether the template
  // itself or the object holding it is switched off.
  EXPECT_FALSE(holder.copyOf->activeInHierarchy());
  EXPECT_EQ(holder.copyOf->transform().parent()->gameObject().name, "Templates");

  // Writes the built scene back as JSON. A reference has to come out as the path form that scene
  // files use, and the plain "Sample" key has to stand for the first of Root's two components.
  const Json dump = SceneDump::Of(*scene, *types);
  EXPECT_EQ(dump["objects"][0]["components"]["Sample"]["peer"], "Root/Kid:Sample");
  EXPECT_EQ(dump["objects"][0]["components"]["Sample"]["count"], 7);
}

// A copy of a template calls what its own events name inside the copy, and keeps calling
// targets outside it where they are.
TEST_F(SceneFileTest, EventsOfACopiedTemplateCallTheCopy) {
  // One target of each kind: the object's own component, an object of the scene through a leading
  // slash, and a child. Only the first and last lie inside the template and have to follow the
  // copy.
  data.Write("prefabs/clicker.prefab", R"({
    "name": "Clicker",
    "components": {"Sample": {"clicked": [{"target": ".:Sample", "call": "Ping"},
                                          {"target": "/Root:Sample", "call": "Ping"},
                                          {"target": "Lamp", "call": "SetActive", "arg": false}]}},
    "children": [{"name": "Lamp"}]
  })");
  data.Write("scenes/c.scene", R"({"objects": [
    {"name": "Root", "components": {"Sample": {"copyOf": {"prefab": "prefabs/clicker.prefab"}}}}
  ]})");
  auto scene = Build("scenes/c.scene");
  ASSERT_TRUE(scene) << lastFailure;
  Sample& root = On(*scene, "Root");
  GameObject& original = *root.copyOf;
  // Copies the object after its events were resolved, so the calls have to be redirected in the
  // copy and not looked up again from text.
  GameObject& copy = tw->Instantiate(original);

  copy.GetComponent<Sample>()->clicked.Invoke();
  // One press of the copy counts once on the copy, not on the original, and once on Root, which
  // both share.
  EXPECT_EQ(copy.GetComponent<Sample>()->pings, 1);
  EXPECT_EQ(original.GetComponent<Sample>()->pings, 0);
  EXPECT_EQ(root.pings, 1);
  EXPECT_FALSE(copy.transform().Find("Lamp")->gameObject().activeSelf());
  // The original's Lamp must stay on. Otherwise the first copy would spoil every later one.
  EXPECT_TRUE(original.transform().Find("Lamp")->gameObject().activeSelf());
}

TEST_F(SceneFileTest, GeneratorsRunAfterObjectsAndSplitTheirWork) {
  data.Write("scenes/g.scene", R"({"objects": [{"name": "Field", "generate": {"type": "Rows", "count": 3}},
                                              {"name": "Art", "components": {"Marker": {}}}]})");
  auto scene = Build("scenes/g.scene");
  ASSERT_TRUE(scene);
  // Two rows come from the generator and the third from its later step, so 3 shows that the build
  // waits for later steps before it hands over the scene.
  EXPECT_EQ(scene->Find("Field")->transform().childCount(), 3);
  EXPECT_EQ(scene->Find("Art")->GetComponent<Marker>(), nullptr) << "drawing-only parts stay out of undrawn worlds";
  // The same file built with visuals on, to show that the option alone decides whether Marker is
  // there.
  auto drawn = Build("scenes/g.scene", true);
  EXPECT_NE(drawn->Find("Art")->GetComponent<Marker>(), nullptr);
}

// Broken files: each fault is one error line naming the file and the place, and the parts left
// are built; faults that leave nothing usable fail the load.
TEST_F(SceneFileTest, BrokenFilesGiveOneLineEach) {
  // One broken input with its expected result. Cases that are not whole files may list several
  // objects separated by commas.
  struct Case {
    const char* name;
    std::string objects;  // the scene's objects, or a whole file when it starts with '!'
    std::string line;     // the error line, or a fragment of it
    // True when Build must return null, false when a scene must still come out of it.
    bool fatal;
  };
  // These two prefabs contain each other, so building either would never end without a check. The
  // cycle case expects the whole chain in its message.
  data.Write("prefabs/a.prefab", R"({"name": "A", "children": [{"instance": "prefabs/b.prefab"}]})");
  data.Write("prefabs/b.prefab", R"({"name": "B", "children": [{"instance": "prefabs/a.prefab"}]})");
  // Some values are picked with care. The second comma in the syntax case is the 28th character,
  // hence column 28. 1e400 is beyond the range of a double. 4294967298 is 2^32 + 2 and would turn
  // into 2 if it were cut to 32 bits, so it must be refused and not stored.
  const std::vector<Case> cases = {
      {"syntax", "!{\"objects\": [ {\"name\": \"X\",, } ]}", "scenes/t.scene: line 1, column 28", true},
      {"number too large", "!{\"objects\": [ {\"name\": \"X\", \"position\": [1e400, 0, 0]} ]}",
       "scenes/t.scene: number overflow parsing '1e400'", true},
      {"not a scene", "![1, 2]", "scenes/t.scene: a scene is {\"objects\": [...]}", true},
      {"unknown component", R"({"name": "X", "components": {"Nope": {}}})",
       "scenes/t.scene: X: Nope: unknown component type \"Nope\"", false},
      {"unknown field", R"({"name": "X", "components": {"Sample": {"cuont": 1}}})",
       "scenes/t.scene: X: Sample.cuont: Sample has no field \"cuont\"", false},
      {"wrong type", R"({"name": "X", "components": {"Sample": {"at": [1, 2]}}})",
       "scenes/t.scene: X: Sample.at: expected 3 numbers, got [1,2]", false},
      {"int out of range", R"({"name": "X", "components": {"Sample": {"count": 4294967298}}})",
       "scenes/t.scene: X: Sample.count: expected a whole number, got 4294967298", false},
      {"enabled not a bool", R"({"name": "X", "components": {"Sample": {"enabled": 1}}})",
       "scenes/t.scene: X: Sample.enabled: expected true or false, got 1", false},
      {"dangling reference", R"({"name": "X", "components": {"Sample": {"other": "X/Gone"}}})",
       "scenes/t.scene: X: Sample.other: no object at \"X/Gone\"", false},
      {"wrong component there", R"({"name": "X", "components": {"Sample": {"peer": "Y"}}}, {"name": "Y"})",
       "scenes/t.scene: X: Sample.peer: no Sample at \"Y\"", false},
      {"unknown method", R"({"name": "X", "components": {"Sample": {"clicked": [{"target": "X:Sample", "call": "Pong"}]}}})",
       "scenes/t.scene: X: Sample.clicked[0]: Sample has no method \"Pong\"", false},
      {"wrong argument", R"({"name": "X", "components": {"Sample": {"clicked": [{"target": "X:Sample", "call": "Take", "arg": "4"}]}}})",
       "scenes/t.scene: X: Sample.clicked[0]: wrong argument for Take: \"4\"", false},
      {"missing resource", R"({"name": "X", "components": {"Sample": {"blob": "texts/none.txt"}}})",
       "scenes/t.scene: X: Sample.blob: no loader for resource \"texts/none.txt\"", false},
      {"unknown generator", R"({"name": "X", "components": {"Sample": {"blob": {"generate": "Txet"}}}})",
       "scenes/t.scene: X: Sample.blob: no generator \"Txet\" for this resource", false},
      {"unknown parameter", R"({"name": "X", "components": {"Sample": {"blob": {"generate": "Text", "txet": 1}}}})",
       "scenes/t.scene: X: Text.txet: unknown parameter", false},
      {"unknown object key", R"({"name": "X", "postion": [0, 0, 0]})", "scenes/t.scene: X: unknown key \"postion\"", false},
      {"failed check", R"({"name": "X", "components": {"Sample": {"count": -1}}})",
       "scenes/t.scene: X: Sample: count below 0", false},
      {"missing prefab", R"({"instance": "prefabs/none.prefab"})", "no resource \"prefabs/none.prefab\"", true},
      {"prefab cycle", R"({"instance": "prefabs/a.prefab"})",
       "prefab cycle: prefabs/a.prefab -> prefabs/b.prefab -> prefabs/a.prefab", true},
      {"unsafe name", R"({"instance": "../outside.prefab"})", "not a resource name: \"../outside.prefab\"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A leading '!' is removed and the rest is the whole file, which allows text that is not a
    // scene at all. Other cases are put inside {"objects": [...]}.
    data.Write("scenes/t.scene", c.objects[0] == '!' ? c.objects.substr(1) : "{\"objects\": [" + c.objects + "]}");
    // Without this, errors of earlier cases would be counted again and the size check would fail
    // from the second case on.
    tw->log().ClearCaptured();
    auto scene = Build("scenes/t.scene");
    const auto errors = Errors();
    // Guards errors[0] below. Being an ASSERT, it ends the whole loop, so the cases after a wrong
    // count are not run.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? std::string("no error") : errors[0] + " | " + errors.back());
    EXPECT_NE(errors[0].find(c.line), std::string::npos) << errors[0];
    EXPECT_EQ(scene == nullptr, c.fatal) << lastFailure;
  }
}

// A scene that cannot be built sends the player to the fallback scene with the reason kept for
// a notice there; the fallback itself failing leaves the current scene running.
TEST_F(SceneFileTest, UnbuildableSceneFallsBack) {
  data.Write("scenes/menu.scene", R"({"objects": [{"name": "MenuRoot"}]})");
  // The list is never closed, so the text fails to parse and no object can be built.
  data.Write("scenes/broken.scene", "{\"objects\": [");
  BuildList list;
  // Adds no steps, so it cannot fail and gives each round a known place to start from. The order
  // of these calls sets the indices: Start 0, Menu 1, Broken 2.
  list.Add("Start", [](SceneSteps&) {});
  list.Add("Menu", [this](SceneSteps& s) { SceneBuilder::AddSteps(s, types, "scenes/menu.scene"); });
  list.Add("Broken", [this](SceneSteps& s) { SceneBuilder::AddSteps(s, types, "scenes/broken.scene"); });
  tw->scenes().SetBuildList(std::move(list));
  tw->scenes().SetFallbackIndex(1);
  for (bool background : {false, true}) {
    SCOPED_TRACE(background ? "in the background" : "at once");
    // Goes back to Start in each round. If the second round began in Menu, the check on the scene
    // name would pass even if no fallback took place.
    tw->scenes().LoadScene(0);
    tw.Step();
    // Both ways of loading must end in the same place with the same kind of message.
    if (background) tw->scenes().LoadSceneAsync(2);
    else tw->scenes().LoadScene(2);
    // Gives the failed load and the fallback that follows it time to finish, also when they run in
    // the background.
    tw.Step(3);
    EXPECT_EQ(tw->activeScene().name(), "Menu");
    // The reason names the scene, the file and the line. If no reason was kept, the search finds
    // nothing and the check fails.
    EXPECT_NE(tw->scenes().TakeLoadFailure().find("Broken: scenes/broken.scene: line 1"), std::string::npos);
  }
}

}  // namespace
}  // namespace bw
