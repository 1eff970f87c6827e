/*
 * Tests an area that tracks a single pointer across the screen while a button lies over one corner
 * of it. The constructor routes the area's down and up and the button's click into one log, and
 * each pointer event then runs through the event system in a frame of its own. The cases cover a
 * drag with a second finger interfering, a press on the button, and hiding the area in mid-drag.
 */
#include "engine/ui/PointerArea.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/UiTestScene.h"

namespace bw {
namespace {

using Lines = std::vector<std::string>;

// The open screen behind a button, as the driving screen lays out its drag area.
class PointerAreaTest : public testing::Test, protected test::UiTestScene {
 protected:
  PointerAreaTest() {
    area = &AddElement(canvas, "Area", {0, 0, 1000, 500}).AddComponent<PointerArea>();
    area->onPointerDown.AddListener([this] { log.push_back("down"); });
    area->onPointerUp.AddListener([this] { log.push_back("up"); });
    // Added after the area, so it is the later sibling and takes presses in the corner where the
    // two overlap, such as (900, 50).
    button = &AddButton(canvas, "Button", {800, 0, 200, 100});
    button->onClick.AddListener([this] { log.push_back("button"); });
  }

  void Pointer(int id, PointerPhase phase, Vector2 at) {
    world.input().QueuePointer({id, at, phase});
    world.PostInputAction([this] { events.Process(); });
    world.Frame(1.0 / 60);
  }

  EventSystem events{world};
  PointerArea* area = nullptr;
  Button* button = nullptr;
  Lines log;
};

TEST_F(PointerAreaTest, FollowsOnePointerFromPressToRelease) {
  Pointer(0, PointerPhase::Down, {300, 200});
  EXPECT_TRUE(area->held());
  Pointer(0, PointerPhase::Move, {250, 210});
  EXPECT_EQ(area->pointerPosition(), Vector2(250, 210));

  // A second finger neither presses again nor steals the drag.
  Pointer(1, PointerPhase::Down, {600, 300});
  Pointer(1, PointerPhase::Move, {650, 300});
  Pointer(1, PointerPhase::Up, {650, 300});
  EXPECT_TRUE(area->held());
  EXPECT_EQ(area->pointerPosition(), Vector2(250, 210));

  Pointer(0, PointerPhase::Up, {240, 210});
  EXPECT_FALSE(area->held());
  EXPECT_EQ(log, (Lines{"down", "up"}));
}

TEST_F(PointerAreaTest, AControlOverItKeepsItsPressesToItself) {
  Pointer(0, PointerPhase::Down, {900, 50});
  Pointer(0, PointerPhase::Up, {900, 50});
  EXPECT_EQ(log, (Lines{"button"}));
  EXPECT_FALSE(area->held());
}

TEST_F(PointerAreaTest, HiddenMidDragItLetsGoAtOnce) {
  Pointer(0, PointerPhase::Down, {300, 200});
  area->gameObject().SetActive(false);
  // No frame runs between hiding the area and this check, so SetActive itself has to end the hold
  // and raise onPointerUp.
  EXPECT_FALSE(area->held());
  EXPECT_EQ(log, (Lines{"down", "up"}));
  // The release that comes later finds nothing to end.
  area->gameObject().SetActive(true);
  Pointer(0, PointerPhase::Up, {300, 200});
  EXPECT_EQ(log, (Lines{"down", "up"}));
}

}  // namespace
}  // namespace bw
