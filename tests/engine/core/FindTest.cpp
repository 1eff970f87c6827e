/*
 * Pins down which object or component a lookup returns when several match. The first tests search
 * a whole world by name, tag and type, where the active scene goes before objects that survive
 * loads. The fixture tests then search one small tree from an object or component: on itself,
 * downwards and upwards. Two rules run through both groups: inactive objects are passed over by
 * default, and destroyed ones stay findable until the frame ends, which is why the tests step the
 * world after Destroy.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

namespace bw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Wheel : public ComponentOf<Wheel> {
 public:
  explicit Wheel(int id = 0) : id(id) {}
  int id;
};
// Naming Wheel as the second argument makes this a Wheel for lookups too, so a search for Wheel
// also returns spare ones. The inherited constructor passes the id on.
class SpareWheel : public ComponentOf<SpareWheel, Wheel> {
 public:
  using ComponentOf<SpareWheel, Wheel>::ComponentOf;
};
class Engine : public ComponentOf<Engine> {};

std::vector<int> Ids(const std::vector<Wheel*>& wheels) {
  std::vector<int> ids;
  for (Wheel* w : wheels) ids.push_back(w->id);
  return ids;
}

TEST(Finds, ByNameAndTagAcrossScenes) {
  test::TestWorld w;
  GameObject& kept = w->CreateGameObject("lamp");
  kept.tag = "Light";
  // Created first but moved out of the active scene, so it comes last in the results below in
  // spite of its age.
  w->DontDestroyOnLoad(kept);
  GameObject& first = w->CreateGameObject("lamp");
  first.tag = "Light";
  GameObject& second = w->CreateGameObject("lamp");
  second.tag = "Light";
  GameObject& off = w->CreateGameObject("switched off");
  off.tag = "Light";
  off.SetActive(false);
  GameObject& parentOff = w->CreateGameObject("parent off");
  // This object stays switched on itself; only its parent hides it from the plain Find.
  GameObject& under = w->CreateGameObject("under", &parentOff.transform());
  parentOff.SetActive(false);

  // The active scene first (creation order), then the one that survives loads.
  EXPECT_EQ(w->Find("lamp"), &first);
  EXPECT_EQ(w->FindWithTag("Light"), &first);
  EXPECT_THAT(w->FindGameObjectsWithTag("Light"), ElementsAre(&first, &second, &kept));
  EXPECT_THAT(w->FindGameObjectsWithTag("Nothing"), IsEmpty());
  EXPECT_EQ(w->Find("nothing"), nullptr);
  // Inactive objects are found only when asked.
  EXPECT_EQ(w->Find("switched off"), nullptr);
  EXPECT_EQ(w->Find("under"), nullptr);
  EXPECT_EQ(w->FindIncludingInactive("switched off"), &off);
  EXPECT_EQ(w->FindIncludingInactive("under"), &under);

  // A destroyed object is found until the end of its frame.
  w->Destroy(first);
  EXPECT_EQ(w->Find("lamp"), &first);
  // Destruction takes effect as the step ends, and the next lamp in creation order then takes
  // over.
  w.Step();
  EXPECT_EQ(w->Find("lamp"), &second);
  w->Destroy(second);
  w.Step();
  EXPECT_EQ(w->Find("lamp"), &kept);
}

TEST(Finds, ObjectOfTypeLooksInTheActiveSceneFirstAndSkipsInactiveObjects) {
  test::TestWorld w;
  GameObject& kept = w->CreateGameObject("kept");
  Wheel& keptWheel = kept.AddComponent<Wheel>(1);
  w->DontDestroyOnLoad(kept);
  GameObject& off = w->CreateGameObject("off");
  off.SetActive(false);
  off.AddComponent<Wheel>(2);
  // The active scene has only Wheel 2 on a switched-off object, so the search falls through to the
  // surviving one.
  EXPECT_EQ(w->FindObjectOfType<Wheel>(), &keptWheel);
  Wheel& local = w->CreateGameObject("local").AddComponent<Wheel>(3);
  // A match in the active scene wins even over an older one that survives loads.
  EXPECT_EQ(w->FindObjectOfType<Wheel>(), &local);
  EXPECT_EQ(w->FindObjectOfType<Engine>(), nullptr);
}

// truck [Engine]
//   front [Wheel 1, Wheel 2]
//   rear (inactive) [Wheel 3]
//     hub [SpareWheel 4]
//   cab [SpareWheel 5]
class Lookups : public ::testing::Test {
 protected:
  // Members are built in this order, so the world must come before the objects and the objects
  // before their components.
  test::TestWorld w;
  GameObject& truck = w->CreateGameObject("truck");
  GameObject& front = w->CreateGameObject("front", &truck.transform());
  GameObject& rear = w->CreateGameObject("rear", &truck.transform());
  GameObject& hub = w->CreateGameObject("hub", &rear.transform());
  GameObject& cab = w->CreateGameObject("cab", &truck.transform());
  Engine& engine = truck.AddComponent<Engine>();
  Wheel& w1 = front.AddComponent<Wheel>(1);
  Wheel& w2 = front.AddComponent<Wheel>(2);
  Wheel& w3 = rear.AddComponent<Wheel>(3);
  SpareWheel& w4 = hub.AddComponent<SpareWheel>(4);
  SpareWheel& w5 = cab.AddComponent<SpareWheel>(5);

  // Switching off rear hides hub as well, which takes wheels 3 and 4 out of the default searches.
  void SetUp() override { rear.SetActive(false); }
};

TEST_F(Lookups, OnTheObjectItself) {
  EXPECT_EQ(front.GetComponent<Wheel>(), &w1);
  EXPECT_EQ(Ids(front.GetComponents<Wheel>()), (std::vector<int>{1, 2}));
  EXPECT_EQ(cab.GetComponent<Wheel>(), &w5);  // a derived type counts
  EXPECT_EQ(front.GetComponent<SpareWheel>(), nullptr);
  EXPECT_EQ(front.GetComponent<Transform>(), &front.transform());
  // A search from a component covers its whole object in the order of adding, so the second wheel
  // finds the first and not itself.
  EXPECT_EQ(w2.GetComponent<Wheel>(), &w1);
  // Disabled components are still there to be found.
  w1.SetEnabled(false);
  EXPECT_EQ(front.GetComponent<Wheel>(), &w1);
}

TEST_F(Lookups, InChildrenSkipInactiveObjectsUnlessAsked) {
  EXPECT_EQ(truck.GetComponentInChildren<Wheel>(), &w1);
  EXPECT_EQ(truck.GetComponentInChildren<SpareWheel>(), &w5);
  // The walk goes depth first: front, rear, hub, cab. With inactive objects included, hub's wheel
  // 4 is met before cab's wheel 5.
  EXPECT_EQ(truck.GetComponentInChildren<SpareWheel>(true), &w4);
  EXPECT_EQ(truck.GetComponentInChildren<Engine>(), &engine);  // self first
  EXPECT_EQ(Ids(truck.GetComponentsInChildren<Wheel>()), (std::vector<int>{1, 2, 5}));
  EXPECT_EQ(Ids(truck.GetComponentsInChildren<Wheel>(true)), (std::vector<int>{1, 2, 3, 4, 5}));
  // The starting object gets no exception: rear is off, so even its own wheel 3 is skipped.
  EXPECT_EQ(rear.GetComponentInChildren<Wheel>(), nullptr);
  EXPECT_EQ(rear.GetComponentInChildren<Wheel>(true), &w3);
  EXPECT_EQ(w1.GetComponentInChildren<Wheel>(), &w1);

  rear.SetActive(true);
  EXPECT_EQ(Ids(truck.GetComponentsInChildren<Wheel>()), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(Lookups, InParentsSelfFirstThenEachAncestor) {
  EXPECT_EQ(w5.GetComponentInParent<Engine>(), &engine);
  EXPECT_EQ(cab.GetComponentInParent<Wheel>(), &w5);
  // The wheels are all below truck, and a search upwards does not see them.
  EXPECT_EQ(truck.GetComponentInParent<Wheel>(), nullptr);
  rear.SetActive(true);
  // Hub's own wheel 4 is nearer than wheel 3 on its parent.
  EXPECT_EQ(hub.GetComponentInParent<Wheel>(), &w4);
  EXPECT_EQ(hub.GetComponentInParent<Engine>(), &engine);

  // A component on its way out is not found once it is gone.
  w->Destroy(w1);
  // The component leaves its object only when this frame ends, and the second wheel then becomes
  // the first match.
  w.Step();
  EXPECT_EQ(front.GetComponent<Wheel>(), &w2);
  EXPECT_EQ(truck.GetComponentInChildren<Wheel>(), &w2);
}

}  // namespace
}  // namespace bw
