/*
 * Drives the two driving lessons by hand and checks which controls they lock, which hints they
 * show and when each step ends. The fixtures wire a lesson to the level's own cockpit, or to a
 * crane with trees to hook, and step once so the lesson can set itself up. Tests then call
 * OnTriggerEnter directly with a chosen collider, move sliders or press buttons, and step frames
 * before looking at the result. State carries on from one step to the next inside a test, so the
 * order of the calls matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/platform/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/logging/Hooker.h"
#include "game/logging/Targetter.h"
#include "game/logging/TreeHookFinder.h"
#include "game/story/tutorial_2.h"
#include "game/story/tutroail_1.h"
#include "game/truck/ImlecKaydirici.h"
#include "game/truck/WheelSelector.h"
#include "game/truck/buttondikkat.h"
#include "tests/engine/core/Approx.h"
#include "tests/game/logging/CraneLevel.h"
#include "tests/support/LevelFixture.h"

namespace bw::game {
namespace {

using test::CraneLevel;
using test::Near;

// A hand template as a scene keeps one: hidden, a UI element with its slide.
GameObject& HandTemplate(World& world) {
  // The template is switched off last, when it is complete. A lesson shows a copy of it, and that
  // copy has to be switched on to be seen.
  GameObject& hand = world.CreateGameObject("Hand");
  hand.AddComponent<RectTransform>().sizeDelta = {64, 48};
  hand.AddComponent<ImlecKaydirici>().speed = 100;
  hand.SetActive(false);
  return hand;
}

GameObject& LessonObject(World& world, const char* name) {
  GameObject& obj = world.CreateGameObject(name);
  obj.transform().SetPosition({30, 2, 0});
  auto& box = obj.AddComponent<BoxCollider>();
  box.SetSize({14, 6, 4});
  box.SetTrigger(true);
  return obj;
}

// Something other than the truck driving in: a body not tagged Player.
Collider& Stranger(World& world) {
  // The tag is left at its default, which is what sets this body apart from the truck. It stands
  // 60 m from the lesson object, so the tests hand its collider to the lesson themselves.
  GameObject& obj = world.CreateGameObject("Stranger");
  obj.transform().SetPosition({-30, 1, 0});
  obj.AddComponent<Rigidbody>();
  return obj.AddComponent<BoxCollider>();
}

// Throws with the object's name when the component is absent, so a renamed or changed control
// stops the test with a readable reason instead of a null dereference.
template <class T>
T& On(test::LevelFixture& level, const std::string& name) {
  T* c = level.Object(name).GetComponent<T>();
  if (!c) throw std::runtime_error(name + " lacks the control");
  return *c;
}

// The pulse is a component of its own, so its presence on the object is the sign that the control
// is being pointed out.
bool Pulsing(GameObject& obj) { return obj.GetComponent<buttondikkat>() != nullptr; }

// The first stage's lesson on the level's own cockpit, the truck parked at P.
class GearLessonTest : public testing::Test {
 protected:
  void SetUp() override {
    level.StartLevel();
    // Set before the lesson exists, so the lesson begins with the knob at 0, away from D, which is
    // 3.
    knob().SetValue(0);
    lesson = &LessonObject(world(), "GearTutorial").AddComponent<tutroail_1>();
    lesson->Gear = &knob();
    lesson->wrench = &On<Slider>(level, "Power");
    lesson->ceker = &On<Slider>(level, "TorqShift");
    lesson->wrenchb = &On<Button>(level, "HookButton");
    lesson->Handlegear = &HandTemplate(world());
    lesson->HandleTorq = &HandTemplate(world());
    lesson->GearStartPos = &level.Object("GearTutorStart").transform();
    lesson->GearEndPos = &level.Object("GearTutorEnd").transform();
    lesson->torqtutostart = &level.Object("TorqTutorStart").transform();
    lesson->torqtutotarget = &level.Object("TorqTutorTarget").transform();
    lesson->torqanlat = &level.Object(WheelSelector::kTutorialHint);
    // The lesson's fields are all filled in by now. This first frame does the locking and brings
    // out the hand that the tests find waiting.
    level.tw.Step();
  }

  World& world() { return *level.tw; }
  Slider& knob() { return On<Slider>(level, "GearSlider"); }
  GameObject& gas() { return level.Object("Gas"); }
  Collider& truckBody() { return *level.truck().GetComponent<Collider>(); }

  test::LevelFixture level;
  Ref<tutroail_1> lesson;
};

TEST_F(GearLessonTest, StartsWithTheCraneAndSwitchLockedAndAHandSlidingDownTheKnob) {
  EXPECT_FALSE(On<Button>(level, "HookButton").IsInteractable());
  EXPECT_FALSE(On<Slider>(level, "Power").interactable);
  EXPECT_FALSE(On<Slider>(level, "TorqShift").IsInteractable());
  EXPECT_TRUE(knob().IsInteractable());

  ASSERT_TRUE(lesson->gho);
  GameObject& hand = *lesson->gho;
  const Transform& start = *lesson->GearStartPos;
  const Transform& end = *lesson->GearEndPos;
  EXPECT_TRUE(hand.activeInHierarchy()) << "the copy of a hidden template shows";
  EXPECT_EQ(hand.transform().parent(), end.parent());
  EXPECT_TRUE(Near(hand.transform().localScale(), Vector3::one()));
  // At the start point, give or take the one frame's slide it has had.
  EXPECT_TRUE(Near(hand.transform().position(), start.position(), 2.f));
  auto* slide = hand.GetComponent<ImlecKaydirici>();
  ASSERT_TRUE(slide);
  EXPECT_EQ(slide->StartPoint.get(), &start);
  EXPECT_EQ(slide->TargetPoint.get(), &end);
  // The distance between the points serves as the yardstick: after half a second the hand must
  // have covered more than a tenth of it, give or take the frame it had already moved.
  const float away = Vector3::Distance(start.position(), end.position());
  level.tw.RunFor(0.5);
  EXPECT_LT(Vector3::Distance(hand.transform().position(), end.position()), 0.9f * away) << "it slides towards D";
  EXPECT_FALSE(Pulsing(gas()));
}

// Only D takes the hand away and points at the gas, once.
TEST_F(GearLessonTest, TheHandGoesAndTheGasPulsesOnceTheKnobIsAtD) {
  // The rows run in order on one lesson. R and N leave the hand in place, D removes it and starts
  // the pulse, and going back to N must not undo that.
  struct Step {
    const char* knob;
    float value;
    bool handShown, gasPulses;
  } steps[] = {{"R", 1, true, false}, {"N", 2, true, false}, {"D", 3, false, true},
               {"back to N", 2, false, true}, {"D again", 3, false, true}};
  // A reference of its own, which turns false when the hand is destroyed, so the rows can follow
  // that one object.
  const Ref<GameObject> hand = lesson->gho;
  for (const Step& s : steps) {
    knob().SetValue(s.value);
    level.tw.Step(2);
    EXPECT_EQ(static_cast<bool>(hand), s.handShown) << s.knob;
    EXPECT_EQ(Pulsing(gas()), s.gasPulses) << s.knob;
  }
  // The knob reached D twice in the table, so a lesson that added a pulse on each arrival would
  // have two here.
  EXPECT_EQ(gas().GetComponents<buttondikkat>().size(), 1u) << "one pulse, however often the knob comes to D";
}

// Only the truck itself explains the drive mode, once; moving the switch puts the explanation
// and its hand away.
TEST_F(GearLessonTest, DrivingInExplainsTheDriveModeOnceAndTheSwitchPutsItAway) {
  auto& selector = On<WheelSelector>(level, "TorqShift");
  GameObject& explanation = level.Object(WheelSelector::kTutorialHint);
  // The other body comes first, while nothing has been explained, so any reaction to it would show
  // up in the two checks below.
  lesson->OnTriggerEnter(Stranger(world()));
  level.tw.Step();
  EXPECT_FALSE(explanation.activeSelf());
  EXPECT_FALSE(lesson->torqueHint());

  lesson->OnTriggerEnter(truckBody());
  level.tw.Step();
  EXPECT_TRUE(explanation.activeInHierarchy());
  EXPECT_TRUE(selector.Tutorial);
  EXPECT_TRUE(On<Slider>(level, "TorqShift").IsInteractable());
  EXPECT_FALSE(On<Button>(level, "HookButton").IsInteractable()) << "the crane waits for its own lesson";
  const Ref<GameObject> hand = lesson->torqueHint();
  ASSERT_TRUE(hand);
  EXPECT_EQ(hand->transform().parent(), lesson->torqtutotarget->parent());
  EXPECT_TRUE(Near(hand->transform().localScale(), tutroail_1::kTorqHintScale));
  EXPECT_TRUE(hand->activeInHierarchy());

  // Entering a second time must leave the first hand in place; a new copy would have a different
  // address.
  lesson->OnTriggerEnter(truckBody());
  level.tw.Step();
  EXPECT_EQ(lesson->torqueHint(), hand.get()) << "one explanation";

  On<Slider>(level, "TorqShift").SetValue(1);
  level.tw.Step();
  EXPECT_FALSE(explanation.activeSelf());
  EXPECT_FALSE(selector.Tutorial);
  // The hand shares its parent with the target point, so hiding the explanation hides it too. That
  // is why activeInHierarchy is checked and not the hand's own switch.
  EXPECT_FALSE(hand->activeInHierarchy()) << "the hand's points sit inside the explanation";
}

// The crane lesson on the level's own crane, a pine 14 m ahead of the hook.
class CraneLessonTest : public testing::Test {
 protected:
  void SetUp() override {
    pine = &crane.PlantTree(crane.FromHook(14, 0));
    // A hooked tree comes loose and is no longer searched for: a second one for a second try.
    spruce = &crane.PlantTree(crane.FromHook(16, 25), "spruce");
    // Both trees are planted before the lesson is created and before the first step, so they are
    // there from the lesson's first frame.
    lesson = &LessonObject(world(), "HookTutorial").AddComponent<tutorial_2>();
    lesson->wrenchb = &button();
    lesson->wrenchs = &crane.power();
    lesson->hook = &crane.hooker();
    lesson->searcher = &crane.finder();
    lesson->HookObj = &HandTemplate(world());
    lesson->objStart = &crane.level.Object("WinchHintStart").transform();
    lesson->objTarget = &crane.level.Object("WinchHintTarget").transform();
    lesson->hookShow = &crane.level.Object("HookHint");
    crane.Step();
  }

  World& world() { return crane.world(); }
  Button& button() { return On<Button>(crane.level, "HookButton"); }
  GameObject& hint() { return crane.level.Object("HookHint"); }
  Collider& truckBody() { return *crane.level.truck().GetComponent<Collider>(); }
  void DriveIn() {
    lesson->OnTriggerEnter(truckBody());
    crane.Step();
  }
  void PressKey(const char* key) {
    // Press and release each get a frame of their own, so that the game sees the key go down
    // before it comes up.
    world().input().QueueKeyDown(key);
    crane.Step();
    world().input().QueueKeyUp(key);
    crane.Step();
  }
  // Opens the search (unless it is open) and presses the tree's marker.
  bool Hook(GameObject& tree) {
    // A search that is already open is left alone. In the long test the "f" key has opened it
    // before the pine is hooked, so no press happens; for the spruce the button has to open it.
    if (!crane.finder().Searching) button().Press();
    crane.Step();
    // Each marker knows the tree it stands for, so comparing addresses picks the right one when
    // both trees are in the search.
    for (Targetter* m : crane.Markers())
      if (m->WorldObject == &tree) m->GetComponent<Button>()->Press();
    // Connecting may take several frames. The wait stops as soon as the hook holds, or after 60
    // frames, and then the result is false, which the tests assert on.
    for (int frame = 0; frame < 60 && !crane.hooker().Connected; ++frame) crane.Step();
    return crane.hooker().Connected;
  }
  // The lesson's object goes when it is over.
  bool Finished() { return !lesson; }

  CraneLevel crane;
  GameObject* pine = nullptr;
  GameObject* spruce = nullptr;
  Ref<tutorial_2> lesson;
};

TEST_F(CraneLessonTest, TeachesTheSearchThenTheWinchAndEndsOnlyWithTheWinchFullyHome) {
  // Locked, key and all, until the truck drives in; nothing pulses yet.
  EXPECT_FALSE(button().IsInteractable());
  EXPECT_FALSE(crane.power().interactable);
  // The key is tried as well as the button, since locking the button alone would still let the
  // search be opened from the keyboard.
  PressKey("f");
  EXPECT_FALSE(crane.finder().Searching);
  crane.RunFor(1);
  EXPECT_FALSE(Pulsing(button().gameObject()));
  EXPECT_FALSE(hint().activeSelf());

  lesson->OnTriggerEnter(Stranger(world()));
  crane.Step();
  EXPECT_FALSE(button().IsInteractable()) << "only the truck unlocks the crane";

  DriveIn();
  EXPECT_TRUE(hint().activeInHierarchy());
  EXPECT_TRUE(button().IsInteractable());
  EXPECT_TRUE(crane.power().interactable);
  // The pulse needs time to start and to change the size, so the scale is read partway through it.
  crane.RunFor(0.4);
  ASSERT_TRUE(Pulsing(button().gameObject()));
  EXPECT_FALSE(Near(button().transform().localScale(), Vector3::one(), 1e-3f)) << "it swells";

  // The key opens the search as the button does: the pulse and the hint go, the button at its size.
  PressKey("f");
  ASSERT_TRUE(crane.finder().Searching);
  crane.RunFor(0.3);
  EXPECT_FALSE(Pulsing(button().gameObject()));
  // An exact comparison, unlike the one above: the pulse must put the size back to one and not
  // leave it somewhere in its swing.
  EXPECT_EQ(button().transform().localScale(), Vector3::one());
  EXPECT_FALSE(hint().activeSelf());

  ASSERT_TRUE(Hook(*pine));
  crane.Step();
  ASSERT_TRUE(lesson->hooker);
  const Ref<GameObject> hand = lesson->hooker;
  EXPECT_EQ(hand->transform().parent(), lesson->objTarget->parent());
  EXPECT_TRUE(Near(hand->transform().localScale(), tutorial_2::kWinchHintScale));
  EXPECT_TRUE(hand->activeInHierarchy()) << "on the winch panel, shown while the tree hangs";

  // Short of the end the lesson goes on.
  crane.power().SetValue(0.99f);
  // Time passes at 0.99 so that a lesson which accepted nearly home would finish here and fail the
  // checks below.
  crane.RunFor(0.3);
  EXPECT_FALSE(Finished());
  EXPECT_FALSE(crane.level.store().HasKey("Level2"));
  EXPECT_FALSE(Pulsing(crane.level.Object("Gas")));

  // The tree let go before the winch came home: the search button pulses again, the hand stays.
  button().Press();
  // Pressing the button while a tree hangs lets it go. The lesson must return to its search step
  // but keep the hand it has already made.
  crane.RunFor(0.3);
  ASSERT_FALSE(crane.hooker().Connected);
  EXPECT_TRUE(Pulsing(button().gameObject()));
  EXPECT_TRUE(hand);
  EXPECT_FALSE(Finished());

  // The pine has been used up, so the second try takes the spruce. It has to reuse the first hand,
  // which the comparison below checks.
  ASSERT_TRUE(Hook(*spruce));
  crane.Step();
  EXPECT_EQ(lesson->hooker, hand) << "one hand for the winch";
  EXPECT_FALSE(Pulsing(button().gameObject()));
  crane.power().SetValue(1.f);
  // The lesson ends on the winch reading exactly 1. After two frames its object and the hand are
  // gone, the gas pulses and level 2 is open.
  crane.Step(2);
  EXPECT_TRUE(Finished());
  EXPECT_FALSE(hand);
  EXPECT_TRUE(Pulsing(crane.level.Object("Gas")));
  // Level 2 is opened by storing a 0, so the key's presence is checked apart from its value; a
  // missing key could otherwise pass for zero.
  EXPECT_TRUE(crane.level.store().HasKey("Level2"));
  EXPECT_EQ(crane.level.store().GetInt("Level2"), 0);
}

// The lesson opens level 2 without taking back progress already made there.
TEST(CraneLesson, OpensLevelTwoAndKeepsProgressMadeInIt) {
  // With nothing stored the lesson must write 0. With 3 stored it must leave 3, so a plain write
  // of 0 would fail the second row.
  struct Case {
    const char* name;
    int before;  // -1: level 2 not open yet
    int after;
  } cases[] = {{"a fresh store", -1, 0}, {"level 2 under way", 3, 3}};
  for (const Case& c : cases) {
    CraneLevel crane;
    // A negative value leaves the key out altogether, which is how a level that is not open yet
    // looks in the store.
    if (c.before >= 0) crane.level.store().SetInt("Level2", c.before);
    GameObject& pine = crane.PlantTree(crane.FromHook(14, 0));
    // The hand template, its two points and the hint are not set here, so the lesson also has to
    // run to its end without them.
    auto& lesson = LessonObject(crane.world(), "HookTutorial").AddComponent<tutorial_2>();
    lesson.wrenchb = &On<Button>(crane.level, "HookButton");
    lesson.wrenchs = &crane.power();
    lesson.hook = &crane.hooker();
    lesson.searcher = &crane.finder();
    crane.Step();
    lesson.OnTriggerEnter(*crane.level.truck().GetComponent<Collider>());
    // The pine is hooked directly, without search or marker, because this test is about what gets
    // stored. Driving in comes first, as it does in play.
    crane.hooker().ConnectMe(pine);
    crane.RunFor(0.5);
    ASSERT_TRUE(crane.hooker().Connected) << c.name;
    crane.power().SetValue(1.f);
    crane.Step(2);
    // The default of -1 keeps a missing key apart from a stored 0, so the first row passes only if
    // the lesson really wrote the value.
    EXPECT_EQ(crane.level.store().GetInt("Level2", -1), c.after) << c.name;
  }
}

}  // namespace
}  // namespace bw::game
