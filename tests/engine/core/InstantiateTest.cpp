/*
 * Checks what cloning an object tree copies, what it re-points and when the clone's callbacks run.
 * Each test clones the fixture's truck, or its cab, and looks at the names, poses, component
 * values and references of the result. References between parts of the template must lead to the
 * matching parts of the clone, while those that lead outside stay as they are. A journal shared by
 * the template and its clones shows the order of Awake and OnEnable, so tests empty it before the
 * step they want to observe.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/engine/core/Approx.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/TestWorld.h"

namespace bw {
namespace {

using test::Journal;
using test::Near;
using test::SameRotation;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class Spawner : public ComponentOf<Spawner> {
 public:
  Ref<GameObject> prefab;
};

// Carries one of each kind of state a clone has to handle: a plain value, a vector, and references
// to an object, to a component of the same type and to one of another type.
class Fitting : public ComponentOf<Fitting> {
 public:
  // The pointer is shared, so a cloned component writes to the same journal as its template.
  explicit Fitting(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

  int value = 0;
  std::vector<float> wear;
  Ref<GameObject> target;
  Ref<Fitting> partner;
  Ref<Spawner> spawner;
  // Filled during Awake, so it shows what a reference held at that moment and not what it became
  // later.
  std::vector<Ref<GameObject>> prefabsSeenInAwake;

  void Awake() override {
    // The line uses the name at the time of the call, so "Truck(Clone) Awake" also proves that the
    // clone was renamed before it woke.
    journal_->lines.push_back(gameObject().name + " Awake");
    if (spawner) prefabsSeenInAwake.push_back(spawner->prefab);
  }
  void OnEnable() override { journal_->lines.push_back(gameObject().name + " OnEnable"); }

 private:
  std::shared_ptr<Journal> journal_;
};

// Truck > Cab > Seat (Seat switched off), plus a Depot outside the template.
class Instantiating : public ::testing::Test {
 protected:
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  test::TestWorld w;
  GameObject& depot = w->CreateGameObject("Depot");
  GameObject& truck = w->CreateGameObject("Truck");
  GameObject& cab = w->CreateGameObject("Cab", &truck.transform());
  GameObject& seat = w->CreateGameObject("Seat", &cab.transform());
  // Each component wakes as soon as it is added, while its fields are still at their defaults;
  // SetUp fills them in afterwards.
  Fitting& truckFitting = truck.AddComponent<Fitting>(journal);
  Fitting& cabFitting = cab.AddComponent<Fitting>(journal);
  Fitting& seatFitting = seat.AddComponent<Fitting>(journal);

  void SetUp() override {
    truck.tag = "Vehicle";
    truck.layer = 3;
    truck.transform().SetLocalPosition({1, 0, 0});
    cab.transform().SetLocalPosition({0, 2, 0});
    cab.transform().SetLocalEulerAngles({0, 90, 0});
    seat.SetActive(false);
    truckFitting.value = 7;
    truckFitting.wear = {0.5f, 0.25f};
    truckFitting.partner = &cabFitting;
    // Depot is outside the truck's tree, so this is the reference that cloning must leave alone.
    truckFitting.target = &depot;
    cabFitting.value = 8;
    // This one and the seat's partner point up the tree, so re-pointing has to work for parents as
    // well as for children.
    cabFitting.target = &truck;
    seatFitting.partner = &truckFitting;
    // Drops the lines written while the template was built, so each test starts with an empty
    // journal.
    journal->Take();
  }
};

TEST_F(Instantiating, CopiesTheHierarchyAndRepointsInternalReferences) {
  GameObject& copy = w->Instantiate(truck);
  Transform* cabCopy = copy.transform().Find("Cab");
  Transform* seatCopy = copy.transform().Find("Cab/Seat");
  ASSERT_TRUE(cabCopy && seatCopy);
  EXPECT_EQ(copy.name, "Truck(Clone)");
  EXPECT_EQ(cabCopy->gameObject().name, "Cab");
  EXPECT_EQ(seatCopy->gameObject().name, "Seat");
  EXPECT_EQ(copy.tag, "Vehicle");
  EXPECT_EQ(copy.layer, 3);
  EXPECT_EQ(copy.transform().parent(), nullptr);
  EXPECT_NE(cabCopy, &cab.transform());
  EXPECT_TRUE(Near(cabCopy->localPosition(), {0, 2, 0}));
  EXPECT_TRUE(SameRotation(cabCopy->localRotation(), cab.transform().localRotation()));
  EXPECT_FALSE(seatCopy->gameObject().activeSelf());

  Fitting* p = copy.GetComponent<Fitting>();
  Fitting* c = cabCopy->gameObject().GetComponent<Fitting>();
  Fitting* s = seatCopy->gameObject().GetComponent<Fitting>();
  ASSERT_TRUE(p && c && s);
  EXPECT_EQ(p->value, 7);
  EXPECT_THAT(p->wear, ElementsAre(0.5f, 0.25f));
  EXPECT_EQ(c->value, 8);
  // Inside the template: the copies. Outside: unchanged.
  EXPECT_EQ(p->partner.get(), c);
  // The cab's target was the template's root, so it must now be the root of the clone.
  EXPECT_EQ(c->target.get(), &copy);
  EXPECT_EQ(s->partner.get(), p);
  EXPECT_EQ(p->target.get(), &depot);
  // The template itself is untouched.
  EXPECT_EQ(truckFitting.partner.get(), &cabFitting);
  EXPECT_EQ(cabFitting.target.get(), &truck);
  EXPECT_EQ(truck.name, "Truck");

  // Active copies wake up at once; the switched-off seat does not.
  EXPECT_THAT(journal->Take(), ElementsAre("Truck(Clone) Awake", "Truck(Clone) OnEnable", "Cab Awake", "Cab OnEnable"));
  // The template's seat was awake before it was switched off, but that is not carried over: the
  // cloned seat gets its first Awake here.
  seatCopy->gameObject().SetActive(true);
  EXPECT_THAT(journal->Take(), ElementsAre("Seat Awake", "Seat OnEnable"));

  // The copy is its own object: destroying the template leaves it intact.
  Ref<Fitting> copyPartner = p->partner;
  w->Destroy(truck);
  // Had the clone's partner still been the template's cab, the reference would read null after
  // this step.
  w.Step();
  EXPECT_TRUE(copyPartner);
  EXPECT_EQ(w->Find("Truck(Clone)"), &copy);
}

TEST_F(Instantiating, CloneOfAnInactiveTemplateStaysAsleep) {
  truck.SetActive(false);
  journal->Take();
  GameObject& copy = w->Instantiate(truck);
  EXPECT_FALSE(copy.activeSelf());
  EXPECT_FALSE(copy.transform().Find("Cab")->gameObject().activeInHierarchy());
  // Two frames pass to show that the wake-up is not merely put off to a later frame.
  w.Step(2);
  EXPECT_THAT(journal->Take(), IsEmpty());
  copy.SetActive(true);
  // The seat is missing because it is switched off on its own, not through its parent.
  EXPECT_THAT(journal->Take(), ElementsAre("Truck(Clone) Awake", "Truck(Clone) OnEnable", "Cab Awake", "Cab OnEnable"));
}

TEST_F(Instantiating, DisabledComponentIsCopiedDisabled) {
  cabFitting.SetEnabled(false);
  journal->Take();
  GameObject& copy = w->Instantiate(truck);
  Fitting* c = copy.transform().Find("Cab")->gameObject().GetComponent<Fitting>();
  EXPECT_FALSE(c->enabled());
  // A disabled component still gets Awake on an active object; only its OnEnable is held back.
  EXPECT_THAT(journal->Take(), ElementsAre("Truck(Clone) Awake", "Truck(Clone) OnEnable", "Cab Awake"));
}

TEST_F(Instantiating, CallbacksOfTheCopyReadReferencesAsTheyAre) {
  // Awake runs after copying is over, so a reference it copies is not re-pointed.
  Spawner& spawner = depot.AddComponent<Spawner>();
  // The prefab is the template itself. If references were re-pointed after Awake, the copied entry
  // would turn into the clone.
  spawner.prefab = &truck;
  cabFitting.spawner = &spawner;
  GameObject& copy = w->Instantiate(truck);
  Fitting* c = copy.transform().Find("Cab")->gameObject().GetComponent<Fitting>();
  // The cab's own fitting woke before it had a spawner, so its list is empty and this single entry
  // comes from the clone's Awake.
  ASSERT_THAT(c->prefabsSeenInAwake, testing::SizeIs(1));
  EXPECT_EQ(c->prefabsSeenInAwake[0].get(), &truck);
  EXPECT_EQ(c->spawner.get(), &spawner);
}

TEST_F(Instantiating, PlacesTheCopy) {
  GameObject& dock = w->CreateGameObject("Dock");
  dock.transform().SetPosition({10, 0, 0});
  dock.transform().SetEulerAngles({0, 90, 0});
  const Transform& at = dock.transform();

  // With just a parent given, the local pose is kept. The quarter turn takes local (1, 0, 0) to
  // (0, 0, -1), and the dock's position makes it (10, 0, -1).
  GameObject& local = w->Instantiate(truck, &dock.transform());
  EXPECT_EQ(local.transform().parent(), &at);
  EXPECT_TRUE(Near(local.transform().localPosition(), {1, 0, 0}));
  EXPECT_TRUE(Near(local.transform().position(), {10, 0, -1}));

  // The extra true keeps the template's world position instead, whatever the parent's pose.
  GameObject& world = w->Instantiate(truck, &dock.transform(), true);
  EXPECT_TRUE(Near(world.transform().position(), {1, 0, 0}));

  Quaternion turn = Quaternion::Euler(0, 45, 0);
  // An explicit position and rotation are taken in world space even though a parent is given.
  GameObject& placed = w->Instantiate(truck, {5, 5, 5}, turn, &dock.transform());
  EXPECT_TRUE(Near(placed.transform().position(), {5, 5, 5}));
  EXPECT_TRUE(SameRotation(placed.transform().rotation(), turn));

  // A child used as a template keeps its world pose when copied to the root.
  GameObject& cabCopy = w->Instantiate(cab);
  EXPECT_EQ(cabCopy.name, "Cab(Clone)");
  // Truck at (1, 0, 0) and cab at (0, 2, 0) below it give (1, 2, 0) in the world.
  EXPECT_TRUE(Near(cabCopy.transform().position(), cab.transform().position()));
  EXPECT_TRUE(SameRotation(cabCopy.transform().rotation(), cab.transform().rotation()));
  // The three clones made under the dock are not roots, so only four objects are listed.
  EXPECT_THAT(w->activeScene().rootObjects(),
              UnorderedElementsAre(&depot, &truck, &dock, &cabCopy));
}

}  // namespace
}  // namespace bw
