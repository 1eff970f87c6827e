/*
 * Feeds pointer events to the event system and checks which control receives them. Buttons and
 * recorders write into one shared log, so a test can compare the events and their order in one go.
 * Events are queued first and then handled in a frame by Step; several may be queued for the same
 * frame. The cases cover which of several overlapping objects is hit, how a press stays with its
 * control until release, and the static entry points that skip hit-testing.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace bw {
namespace {

using Lines = std::vector<std::string>;

// Writes every pointer callback it gets as "Name what #pointer".
class PointerRecorder : public ComponentOf<PointerRecorder>, public PointerHandler {
 public:
  // Has to be set before the first callback, since Write dereferences it. Ownership is shared
  // because the fixture's log_ is destroyed before the scene's world, while recorders and
  // listeners may still hold the log.
  std::shared_ptr<Lines> log;
  Vector2 lastPosition;

  void OnPointerDown(const PointerEventData& d) override { Write("down", d); }
  void OnPointerUp(const PointerEventData& d) override { Write("up", d); }
  void OnPointerClick(const PointerEventData& d) override { Write("click", d); }
  void OnDrag(const PointerEventData& d) override { Write("drag", d); }

 private:
  void Write(const char* what, const PointerEventData& d) {
    lastPosition = d.position;
    log->push_back(name() + " " + what + " #" + std::to_string(d.pointerId));
  }
};

class EventSystemTest : public testing::Test, protected test::UiTestScene {
 protected:
  // Buttons report "Name down" and "Name click" into the shared log.
  Button& Listened(Button& b) {
    std::string n = b.name();
    b.onPointerDown.AddListener([log = log_, n] { log->push_back(n + " down"); });
    b.onClick.AddListener([log = log_, n] { log->push_back(n + " click"); });
    return b;
  }
  Button& AddListenedButton(GameObject& parent, const std::string& name, Rect rect) {
    return Listened(AddButton(parent, name, rect));
  }
  PointerRecorder& AddRecorder(GameObject& parent, const std::string& name, Rect rect) {
    GameObject& obj = AddElement(parent, name, rect);
    // The Image makes the element something a pointer can hit; the recorder then receives what
    // lands on it.
    obj.AddComponent<Image>();
    auto& r = obj.AddComponent<PointerRecorder>();
    r.log = log_;
    return r;
  }

  void Queue(int id, PointerPhase phase, Vector2 at) { world.input().QueuePointer({id, at, phase}); }
  // One frame in which the event system handles what was queued.
  void Step() {
    world.PostInputAction([this] { events.Process(); });
    world.Frame(1.0 / 60);
  }
  void Tap(Vector2 at) {
    Queue(0, PointerPhase::Down, at);
    Queue(0, PointerPhase::Up, at);
    Step();
  }
  const Lines& log() const { return *log_; }

  EventSystem events{world};

 private:
  std::shared_ptr<Lines> log_ = std::make_shared<Lines>();
};

// The second order is unused when both buttons share a canvas. Otherwise the higher order wins,
// and at equal order the canvas created later does.
struct OverlapCase {
  const char* name;
  int firstCanvasOrder;
  int secondCanvasOrder;
  bool sameCanvas;
  const char* winner;
};
void PrintTo(const OverlapCase& c, std::ostream* out) { *out << c.name; }

class EventSystemOverlapTest : public EventSystemTest, public testing::WithParamInterface<OverlapCase> {};

TEST_P(EventSystemOverlapTest, TopmostOfOverlappingButtonsTakesThePress) {
  const OverlapCase& c = GetParam();
  GameObject& firstCanvas = AddCanvas("FirstCanvas", c.firstCanvasOrder);
  GameObject& secondCanvas = c.sameCanvas ? firstCanvas : AddCanvas("SecondCanvas", c.secondCanvasOrder);
  // First spans x 100 to 300 and Second 200 to 400, so x 250 is on both and x 150 on First alone.
  // The second tap shows that First works even in the rows where it loses the overlap.
  AddListenedButton(firstCanvas, "First", {100, 100, 200, 100});
  AddListenedButton(secondCanvas, "Second", {200, 100, 200, 100});

  Tap({250, 150});  // where they overlap
  Tap({150, 150});  // First alone
  const std::string w = c.winner;
  EXPECT_EQ(log(), (Lines{w + " down", w + " click", "First down", "First click"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, EventSystemOverlapTest,
                         testing::Values(OverlapCase{"LaterSiblingOnOneCanvas", 0, 0, true, "Second"},
                                         OverlapCase{"LaterCanvasAtEqualOrder", 0, 0, false, "Second"},
                                         OverlapCase{"HigherCanvasOrderBeatsHierarchy", 3, 0, false, "First"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, PointOnSharedEdgeBelongsToOneButtonOnly) {
  AddListenedButton(canvas, "Left", {0, 0, 100, 100});
  AddListenedButton(canvas, "Right", {100, 0, 100, 100});
  // A rect includes its left edge but not its right one: Left covers x from 0 up to but excluding
  // 100, and Right starts at 100. Otherwise a press on the seam could belong to both buttons or to
  // neither.
  Tap({100, 50});
  EXPECT_EQ(log(), (Lines{"Right down", "Right click"}));
}

TEST_F(EventSystemTest, WhatLiesOnTopDecidesWhetherThePressGetsThrough) {
  // A label inside the button hands the press to the button.
  Button& labelled = AddListenedButton(canvas, "Labelled", {0, 0, 100, 100});
  AddElement(labelled.gameObject(), "Label", {0, 0, 100, 100}).AddComponent<Text>();
  // An unrelated panel on top swallows it...
  AddListenedButton(canvas, "Covered", {200, 0, 100, 100});
  AddElement(canvas, "Panel", {200, 0, 100, 100}).AddComponent<Image>();
  // ...unless it is not a raycast target.
  AddListenedButton(canvas, "Decorated", {400, 0, 100, 100});
  AddElement(canvas, "Glow", {400, 0, 100, 100}).AddComponent<Image>().raycastTarget = false;

  Tap({50, 50});
  // Panel has no handler of its own, yet it stops the press, which is why the expected log has no
  // line for this tap.
  Tap({250, 50});
  Tap({450, 50});
  EXPECT_EQ(log(), (Lines{"Labelled down", "Labelled click", "Decorated down", "Decorated click"}));
}

struct UnusableCase {
  const char* name;
  void (*spoil)(Button&);
  Lines expected;  // a working button lies beneath the spoiled one
};
void PrintTo(const UnusableCase& c, std::ostream* out) { *out << c.name; }

class EventSystemUnusableTest : public EventSystemTest, public testing::WithParamInterface<UnusableCase> {};

TEST_P(EventSystemUnusableTest, PressDoesNothingOnButtonThatCannotBeUsed) {
  AddListenedButton(canvas, "Beneath", {0, 0, 100, 100});
  Button& top = AddListenedButton(canvas, "Top", {0, 0, 100, 100});
  // The button beneath has the same rect, so the log tells a press that was swallowed, which
  // leaves it empty, from one that passed through.
  GetParam().spoil(top);
  Tap({50, 50});
  EXPECT_EQ(log(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventSystemUnusableTest,
    testing::Values(
        // Gone from view: the press reaches what is beneath.
        UnusableCase{"Inactive", [](Button& b) { b.gameObject().SetActive(false); },
                     {"Beneath down", "Beneath click"}},
        // Still there and still opaque to pointers, so the press stops at it.
        UnusableCase{"NotInteractable", [](Button& b) { b.interactable = false; }, {}},
        UnusableCase{"ComponentDisabled", [](Button& b) { b.SetEnabled(false); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, EachFingerKeepsItsOwnControlUntilItLifts) {
  auto& left = AddRecorder(canvas, "Left", {0, 0, 100, 100});
  auto& right = AddRecorder(canvas, "Right", {300, 0, 100, 100});

  Queue(1, PointerPhase::Down, {50, 50});
  Queue(2, PointerPhase::Down, {350, 50});
  Step();
  EXPECT_EQ(events.pressedObject(1), &left.gameObject());
  EXPECT_EQ(events.pressedObject(2), &right.gameObject());

  Queue(1, PointerPhase::Up, {50, 50});
  // The lift and the move are handled in the same frame; lifting finger 1 must clear only its own
  // entry and leave finger 2 on Right.
  Queue(2, PointerPhase::Move, {360, 60});
  Step();
  EXPECT_EQ(events.pressedObject(1), nullptr);
  EXPECT_EQ(events.pressedObject(2), &right.gameObject());

  Queue(2, PointerPhase::Up, {360, 60});
  Step();
  EXPECT_EQ(log(), (Lines{"Left down #1", "Right down #2", "Left up #1", "Left click #1", "Right drag #2",
                        "Right up #2", "Right click #2"}));
}

TEST_F(EventSystemTest, DragOffAndReleaseElsewhereIsNoClick) {
  AddRecorder(canvas, "Pedal", {0, 0, 100, 100});
  AddRecorder(canvas, "Other", {300, 0, 100, 100});
  Queue(0, PointerPhase::Down, {50, 50});
  Queue(0, PointerPhase::Move, {350, 50});  // drags stay with the pressed control
  Queue(0, PointerPhase::Up, {350, 50});
  Step();
  // The release goes to Pedal although it happens over Other, which logs nothing at all: a click
  // needs the release to land on the pressed control.
  EXPECT_EQ(log(), (Lines{"Pedal down #0", "Pedal drag #0", "Pedal up #0"}));
}

TEST_F(EventSystemTest, SecondDownOnOnePointerReleasesTheFirstPress) {
  AddRecorder(canvas, "Brake", {0, 0, 100, 100});
  AddRecorder(canvas, "Throttle", {300, 0, 100, 100});
  Queue(0, PointerPhase::Down, {50, 50});
  Queue(0, PointerPhase::Down, {350, 50});  // the platform lost the release in between
  Step();
  // Brake gets its up before Throttle gets its down, so the first control is not left held, and
  // the forced release does not count as a click.
  EXPECT_EQ(log(), (Lines{"Brake down #0", "Brake up #0", "Throttle down #0"}));
}

TEST_F(EventSystemTest, DestroyedPressedObjectIsSkipped) {
  AddRecorder(canvas, "Beneath", {0, 0, 100, 100});
  auto& doomed = AddRecorder(canvas, "Doomed", {0, 0, 100, 100});
  Queue(0, PointerPhase::Down, {50, 50});
  Step();
  world.Destroy(doomed.gameObject());
  // Lets the destruction go through before more events arrive. The pointer is still down, so the
  // later move and up must be dropped rather than handed to Beneath, which is now topmost.
  Step();

  Queue(0, PointerPhase::Move, {60, 60});
  Queue(0, PointerPhase::Up, {60, 60});
  Step();
  EXPECT_EQ(log(), (Lines{"Doomed down #0"}));
  EXPECT_EQ(events.pressedObject(0), nullptr);
}

TEST_F(EventSystemTest, DirectEntryPointsReachTheNamedObjectAtItsCentre) {
  auto& pedal = AddRecorder(canvas, "Pedal", {100, 200, 40, 60});
  AddRecorder(canvas, "Cover", {100, 200, 40, 60});  // no hit-testing: the cover is ignored

  EventSystem::PointerDownOn(pedal.gameObject(), 7);
  // The position is the centre of the rect: 100 + 40 / 2 = 120 and 200 + 60 / 2 = 230.
  EXPECT_EQ(pedal.lastPosition, (Vector2{120, 230}));
  EventSystem::PointerUpOn(pedal.gameObject(), 7);
  // ClickOn sends a full down, up and click as pointer 0, while PointerUpOn above ends a press
  // with no click.
  EventSystem::ClickOn(pedal.gameObject());
  EXPECT_EQ(log(), (Lines{"Pedal down #7", "Pedal up #7", "Pedal down #0", "Pedal up #0", "Pedal click #0"}));
}

TEST_F(EventSystemTest, ClickOnButtonHonoursInteractable) {
  Button& button = AddListenedButton(canvas, "Start", {0, 0, 100, 100});
  EventSystem::ClickOn(button.gameObject());
  button.interactable = false;
  // Adds nothing to the log: a button that is not interactable reports neither the down nor the
  // click.
  EventSystem::ClickOn(button.gameObject());
  EXPECT_EQ(log(), (Lines{"Start down", "Start click"}));
}

}  // namespace
}  // namespace bw
