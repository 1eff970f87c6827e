/*
 * Checks how Input turns queued key and pointer events into per-frame state. Events stay invisible
 * until Snapshot, which works out the edges that last one frame and the held state that lasts
 * until a release. Some tests call Snapshot themselves, while those with a TestWorld let Step do
 * it and watch from a component's Update or a post-input action.
 */
#include "engine/platform/Input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

namespace bw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes what the "x" key looked like in each Update: Down, Held, Up, or "-".
class KeyProbe : public ComponentOf<KeyProbe> {
 public:
  // One entry per Update, with the letters joined in the order D, H, U, so a fresh press that is
  // still held reads "DH".
  std::vector<std::string> frames;
  bool queueDownNextUpdate = false;
  void Update() override {
    Input& in = world().input();
    std::string s;
    if (in.GetKeyDown("x")) s += "D";
    if (in.GetKey("x")) s += "H";
    if (in.GetKeyUp("x")) s += "U";
    frames.push_back(s.empty() ? "-" : s);
    if (queueDownNextUpdate) {
      // This frame's snapshot is already taken when Update runs, so the press must not show before
      // the next one. Clearing the flag keeps it to a single press.
      in.QueueKeyDown("x");
      queueDownNextUpdate = false;
    }
  }
};

TEST(InputKeys, DownForOneFrameHeldUntilUp) {
  test::TestWorld w;
  KeyProbe& probe = w->CreateGameObject("probe").AddComponent<KeyProbe>();
  w->input().QueueKeyDown("x");
  w.Step(3);
  w->input().QueueKeyUp("X");
  w.Step(2);
  probe.queueDownNextUpdate = true;  // queued mid-frame: seen from the next frame on
  w.Step(3);
  // Frames 1 to 3 see the press and the hold, frame 4 the release (queued as "X") and frame 5
  // nothing. In frame 6 the probe queues its press after noting "-", so "DH" and "H" follow in
  // frames 7 and 8.
  EXPECT_THAT(probe.frames, ElementsAre("DH", "H", "H", "U", "-", "-", "DH", "H"));
}

TEST(InputKeys, SnapshotRules) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, bool>> queued;  // key, down
    bool down, held, up;
  };
  // A tap that begins and ends between two snapshots still reports both edges, although the key
  // ends up not held. A release without a press reports nothing.
  const std::vector<Case> cases = {
      {"tap within one frame", {{"x", true}, {"x", false}}, true, false, true},
      {"repeat while held", {{"x", true}, {"x", true}}, true, true, false},
      {"up without down", {{"x", false}}, false, false, false},
      {"other key", {{"y", true}}, false, false, false},
      {"case folded", {{"X", true}}, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Input in;
    for (auto& [key, down] : c.queued) down ? in.QueueKeyDown(key) : in.QueueKeyUp(key);
    in.Snapshot();
    EXPECT_EQ(in.GetKeyDown("x"), c.down);
    EXPECT_EQ(in.GetKey("x"), c.held);
    EXPECT_EQ(in.GetKeyUp("x"), c.up);
    // The std::string makes this compare text instead of two pointers. The other cases each press
    // some key, "y" included, so anyKeyDown must be true for them.
    EXPECT_EQ(in.anyKeyDown(), c.what != std::string("up without down"));
  }
  // A key held from an earlier frame does not go down again.
  Input in;
  in.QueueKeyDown("x");
  in.Snapshot();
  in.QueueKeyDown("x");
  in.Snapshot();
  EXPECT_FALSE(in.GetKeyDown("x"));
  EXPECT_TRUE(in.GetKey("x"));
  EXPECT_FALSE(in.anyKeyDown());
}

TEST(InputKeys, NamesAreNormalized) {
  Input in;
  in.QueueKeyDown("Esc");
  in.QueueKeyDown("F12");
  in.Snapshot();
  EXPECT_TRUE(in.GetKeyDown("escape"));
  EXPECT_TRUE(in.GetKeyDown("ESCAPE"));
  // Names are folded both when queued and when asked for, so a press queued as "Esc" answers to
  // "escape" and "back" alike.
  EXPECT_TRUE(in.GetKeyDown("back"));
  EXPECT_TRUE(in.GetKey("f12"));
  EXPECT_EQ(Input::Normalize("Back"), "escape");
  EXPECT_EQ(Input::Normalize("Space"), "space");
}

TEST(InputPointer, EventsOfAFrameAndTheHeldState) {
  Input in;
  in.QueuePointer({0, {10, 20}, PointerPhase::Down});
  in.QueuePointer({0, {30, 40}, PointerPhase::Move});
  in.Snapshot();
  ASSERT_EQ(in.pointerEvents().size(), 2u);
  EXPECT_EQ(in.pointerEvents()[0].phase, PointerPhase::Down);
  EXPECT_EQ(in.pointerEvents()[1].position, Vector2(30, 40));
  EXPECT_EQ(in.mousePosition(), Vector2(30, 40));
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.GetMouseButton(0));
  EXPECT_FALSE(in.GetMouseButton(1));
  EXPECT_EQ(in.touchCount(), 1);

  // A second finger, then the first lifts.
  in.QueuePointer({1, {50, 50}, PointerPhase::Down});
  in.Snapshot();
  EXPECT_EQ(in.touchCount(), 2);
  in.QueuePointer({0, {31, 41}, PointerPhase::Up});
  in.Snapshot();
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  EXPECT_FALSE(in.GetMouseButtonDown(0));
  // The second finger is still down, so the button counts as held although pointer 0 has lifted;
  // only the edges speak of pointer 0 in this frame.
  EXPECT_TRUE(in.GetMouseButton(0));
  EXPECT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.mousePosition(), Vector2(31, 41));

  // Nothing new: no events, the position and the held finger stay.
  in.Snapshot();
  EXPECT_THAT(in.pointerEvents(), IsEmpty());
  EXPECT_FALSE(in.GetMouseButtonUp(0));
  EXPECT_EQ(in.mousePosition(), Vector2(31, 41));
  EXPECT_EQ(in.touchCount(), 1);
}

TEST(InputPointer, WorldTakesTheSnapshotBeforeUpdate) {
  test::TestWorld w;
  std::vector<int> seen;
  w->input().QueuePointer({0, {1, 1}, PointerPhase::Down});
  w->PostInputAction([&] { seen.push_back(static_cast<int>(w->input().pointerEvents().size())); });
  w.Step(2);
  w->PostInputAction([&] { seen.push_back(static_cast<int>(w->input().pointerEvents().size())); });
  w.Step();
  // The first action runs in the first frame of Step(2) and sees the queued press. The second runs
  // in the third frame, when the event is long gone.
  EXPECT_THAT(seen, ElementsAre(1, 0));
}

}  // namespace
}  // namespace bw
