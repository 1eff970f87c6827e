/*
 * Checks how coroutines started on a component are resumed, awaited, stopped and cleaned up by the
 * world. Host supplies small routines that write "<frame> <what>" lines to a shared journal; a
 * test starts some of them, steps the world and compares the journal, so both the order and the
 * frame of each resumption count. StartCoroutine runs a routine at once up to its first wait,
 * which is why lines for the starting frame appear before any further step. From there on, the
 * world's routine pass resumes it once its wait is over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/TestWorld.h"

namespace bw {
namespace {

using test::Journal;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs routines and notes "<frame> <what>" in the journal.
class Host : public ComponentOf<Host> {
 public:
  explicit Host(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

  void Note(const std::string& what) {
    journal_->lines.push_back(std::to_string(world().time().frameCount()) + " " + what);
  }

  // Takes the wait by value, so it lives in the coroutine's frame until it is moved into the
  // co_await.
  template <class Wait>
  Routine ResumeAfter(Wait wait) {
    Note("begin");
    co_await std::move(wait);
    Note("resumed");
  }
  // Notes before it waits, so the first tick falls in the frame that starts it. It has no end of
  // its own and runs until something stops it.
  Routine Ticks(std::string name) {
    for (;;) {
      Note(name);
      co_await NextFrame{};
    }
  }
  // With 0 frames it runs to its end, or throws, without suspending once. A failing child throws
  // before "child end" is written.
  Routine Child(int frames, bool fail) {
    Note("child begin");
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    if (fail) throw std::runtime_error("child broke");
    Note("child end");
  }
  Routine Parent(int childFrames, bool childFails) {
    Note("parent begin");
    co_await Child(childFrames, childFails);
    Note("parent after");
  }
  // Ends one frame after its last note: 2 frames started in frame 0 give notes in 0 and 1, and the
  // end in 2.
  Routine Count(std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
      Note(name);
      co_await NextFrame{};
    }
  }
  // Awaiting a WhenAny gives the position of the winner in the order the waits were added, counted
  // from 0.
  Routine Race(WhenAny any) {
    Note("race");
    const int first = co_await std::move(any);
    Note("first " + std::to_string(first));
  }
  Routine All(WhenAll all) {
    Note("all");
    co_await std::move(all);
    Note("all done");
  }
  Routine Watch(RoutineHandle other) {
    Note("watch");
    co_await other;
    Note("watched");
  }
  // A composite inside a composite, inside a child routine: the losing chain of routines is dropped.
  Routine NestedRace() {
    // The inner WhenAll needs both its waits, so it ends after 0.25 s; the Parent at position 1
    // would take 100 frames and loses.
    const int first = co_await WhenAny{WhenAll{NextFrame{}, WaitSeconds{0.25f}}, Parent(100, false)};
    Note("first " + std::to_string(first));
  }
  // Only the innermost level waits for a frame; the outer levels are suspended on their child.
  Routine Nest(int depth) {
    Note("enter " + std::to_string(depth));
    if (depth > 0)
      co_await Nest(depth - 1);
    else
      co_await NextFrame{};
    Note("leave " + std::to_string(depth));
  }

 private:
  std::shared_ptr<Journal> journal_;
};

class Routines : public ::testing::Test {
 protected:
  // Declaration order matters: host is created in w and is handed the journal, so both must be
  // initialised before it.
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  test::TestWorld w;
  Host& host = w->CreateGameObject("host").AddComponent<Host>(journal);

  int errors() {
    int n = 0;
    for (const auto& line : w.world.log().Captured()) n += line.level == LogLevel::Error;
    return n;
  }
};

// At 60 frames a second, 0.5 s takes 30 frames, so a wait begun in frame 1 ends in frame 31. At
// half scale a scaled wait takes 60 frames and ends in 61, and at scale 0 it does not end, while a
// real wait stays at 31. A scaled wait of zero seconds acts like NextFrame, even while time stands
// still.
TEST(RoutineWaits, ResumeFrameByWaitKindAndTimeScale) {
  struct Case {
    const char* wait;
    std::function<Routine(Host&)> start;
    float timeScale;
    int resumeFrame;  // -1: never
  };
  auto scaled = [](Host& h) { return h.ResumeAfter(WaitSeconds{0.5f}); };
  auto real = [](Host& h) { return h.ResumeAfter(WaitRealSeconds{0.5f}); };
  auto next = [](Host& h) { return h.ResumeAfter(NextFrame{}); };
  auto zero = [](Host& h) { return h.ResumeAfter(WaitSeconds{0.f}); };
  // Started in frame 1 (t = 1/60 s of 1/60 s frames).
  const std::vector<Case> cases = {
      {"scaled", scaled, 1.f, 31}, {"scaled", scaled, 0.5f, 61}, {"scaled", scaled, 0.f, -1},
      {"real", real, 1.f, 31},     {"real", real, 0.5f, 31},     {"real", real, 0.f, 31},
      {"next", next, 1.f, 2},      {"next", next, 0.5f, 2},      {"next", next, 0.f, 2},
      {"zero", zero, 1.f, 2},      {"zero", zero, 0.f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.wait) + " at scale " + std::to_string(c.timeScale));
    auto journal = std::make_shared<Journal>();
    test::TestWorld w;
    w->time().SetTimeScale(c.timeScale);
    Host& h = w->CreateGameObject("h").AddComponent<Host>(journal);
    // The action is held until the next step, so the routine begins in frame 1 rather than 0. The
    // references it captures stay valid, since the step runs inside this loop body.
    w->PostInputAction([&] { h.StartCoroutine(c.start(h)); });
    // 300 frames are 5 s, far beyond the latest expected resumption in frame 61, so a wait meant
    // not to end has ample time to show otherwise.
    w.Step(300);
    if (c.resumeFrame < 0)
      EXPECT_THAT(journal->lines, ElementsAre("1 begin"));
    else
      EXPECT_THAT(journal->lines, ElementsAre("1 begin", std::to_string(c.resumeFrame) + " resumed"));
  }
}

TEST_F(Routines, WaitUntilResumesInTheFirstPassThatSeesTheCondition) {
  bool go = false;
  // The condition reads the local flag by reference and is asked again in later passes, so
  // changing the flag is enough to release the routine.
  host.StartCoroutine(host.ResumeAfter(WaitUntil{[&] { return go; }}));
  w.Step(3);
  // The condition is checked after Update, so a flag raised early in frame 4 counts in frame 4.
  w->PostInputAction([&] { go = true; });
  w.Step(2);
  EXPECT_THAT(journal->lines, ElementsAre("0 begin", "4 resumed"));
}

TEST(RoutineChildren, ParentWaitsForItsChild) {
  struct Case {
    int childFrames;
    bool childFails;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {0, false, {"0 parent begin", "0 child begin", "0 child end", "0 parent after"}},
      {2, false, {"0 parent begin", "0 child begin", "2 child end", "2 parent after"}},
      // A failing child ends its parent too, whether it fails at once or later.
      {0, true, {"0 parent begin", "0 child begin"}},
      {2, true, {"0 parent begin", "0 child begin"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.childFrames << (c.childFails ? " failing" : ""));
    auto journal = std::make_shared<Journal>();
    test::TestWorld w;
    Host& h = w->CreateGameObject("h").AddComponent<Host>(journal);
    h.StartCoroutine(h.Parent(c.childFrames, c.childFails));
    w.Step(5);
    EXPECT_EQ(journal->lines, c.lines);
    // Child and parent both end, but the failure is logged once. The total below also rules out
    // any other captured line.
    EXPECT_EQ(w->log().Count("child broke", LogLevel::Error), c.childFails ? 1 : 0);
    EXPECT_EQ(w->log().Captured().size(), c.childFails ? 1u : 0u);
  }
}

TEST_F(Routines, NestedChildrenUnwindInOrder) {
  host.StartCoroutine(host.Nest(2));
  w.Step(3);
  // A parent resumes in the same pass in which its child ends, so all three levels leave in frame
  // 1 instead of one per frame.
  EXPECT_THAT(journal->lines,
              ElementsAre("0 enter 2", "0 enter 1", "0 enter 0", "1 leave 0", "1 leave 1", "1 leave 2"));
}

TEST(RoutineStops, EndsWithItsObjectButNotWithItsComponentSwitch) {
  struct Case {
    const char* action;
    std::function<void(World&, Host&)> act;
    // Frame of the last tick expected. The action runs in frame 3 ahead of the routine pass:
    // deactivating leaves the tick of frame 2 as the last, destroying still allows the one of
    // frame 3, and a disabled component ticks on to the final frame, 6.
    int lastTick;
  };
  const std::vector<Case> cases = {
      {"deactivate", [](World&, Host& h) { h.gameObject().SetActive(false); }, 2},
      {"deactivate parent", [](World&, Host& h) { h.transform().parent()->gameObject().SetActive(false); }, 2},
      {"off and on again", [](World&, Host& h) {
         // Switching the object back on within the same action must not revive the routine.
         h.gameObject().SetActive(false);
         h.gameObject().SetActive(true);
       }, 2},
      // Destruction waits for the end of the frame, so that frame's pass still runs.
      {"destroy object", [](World& w, Host& h) { w.Destroy(h.gameObject()); }, 3},
      {"destroy parent", [](World& w, Host& h) { w.Destroy(h.transform().parent()->gameObject()); }, 3},
      {"destroy component", [](World& w, Host& h) { w.Destroy(h); }, 3},
      {"disable component", [](World&, Host& h) { h.SetEnabled(false); }, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    auto journal = std::make_shared<Journal>();
    test::TestWorld w;
    GameObject& parent = w->CreateGameObject("parent");
    Host& h = w->CreateGameObject("h", &parent.transform()).AddComponent<Host>(journal);
    w.Step();
    h.StartCoroutine(h.Ticks("tick"));  // ticks at 1, then 2, 3, ...
    w.Step(1);
    w->PostInputAction([&] { c.act(*w, h); });
    w.Step(4);
    ASSERT_FALSE(journal->lines.empty());
    EXPECT_EQ(journal->lines.back(), std::to_string(c.lastTick) + " tick");
    // A single line for that frame shows that the routine was not resumed twice in it.
    EXPECT_EQ(journal->Count(std::to_string(c.lastTick) + " tick"), 1);
  }
}

TEST_F(Routines, RoutineThatDeactivatesItsOwnObjectRunsOnlyToItsNextWait) {
  // The host comes in as a parameter, not as a capture: a coroutine keeps its parameters in its
  // own frame, but reaches captures through the lambda object, which must then outlive it.
  auto selfDeactivating = [](Host& h) -> Routine {
    h.Note("a");
    co_await NextFrame{};
    h.gameObject().SetActive(false);
    h.Note("a after deactivating");
    co_await NextFrame{};
    h.Note("a never");
  };
  host.StartCoroutine(host.Ticks("b"));
  host.StartCoroutine(selfDeactivating(host));
  w.Step(2);
  // Reactivation brings back neither routine, so the two further frames add nothing to the
  // journal.
  host.gameObject().SetActive(true);
  w.Step(2);
  EXPECT_THAT(journal->lines, ElementsAre("0 b", "0 a", "1 b", "1 a after deactivating"));
}

TEST_F(Routines, StopAllCoroutinesFromInsideARoutine) {
  auto stopper = [](Host& h) -> Routine {
    h.Note("a");
    co_await NextFrame{};
    h.StopAllCoroutines();
    h.Note("a after stop");
    co_await NextFrame{};
    h.Note("a never");
  };
  // Started before "b", so in frame 1 it runs first and stops "b" ahead of that frame's tick. The
  // stopper itself still runs on to its next wait.
  host.StartCoroutine(stopper(host));
  host.StartCoroutine(host.Ticks("b"));
  w.Step(3);
  EXPECT_THAT(journal->lines, ElementsAre("0 a", "0 b", "1 a after stop"));
  // Stopping does not keep new routines from starting.
  journal->Take();
  // Three frames have passed, so the new routine notes frame 3 at once and frame 4 after the step.
  host.StartCoroutine(host.Ticks("c"));
  w.Step(1);
  EXPECT_THAT(journal->lines, ElementsAre("3 c", "4 c"));
}

TEST_F(Routines, AnExceptionLogsOneErrorAndStopsOnlyThatRoutine) {
  auto failing = [](Host& h, int frames) -> Routine {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    h.Note("throwing");
    throw std::runtime_error("axle snapped");
  };
  host.StartCoroutine(host.Ticks("b"));
  host.StartCoroutine(failing(host, 2));
  host.StartCoroutine(failing(host, 0));  // fails inside StartCoroutine
  w.Step(4);
  // Both failures are logged, including the one thrown while StartCoroutine was running, which
  // does not reach the caller. Matching this total against the count of the exact message shows
  // there were no other errors.
  EXPECT_EQ(errors(), 2);
  EXPECT_EQ(w->log().Count("Routine of 'host' stopped: axle snapped", LogLevel::Error), 2);
  EXPECT_THAT(journal->lines, ElementsAre("0 b", "0 throwing", "1 b", "2 b", "2 throwing", "3 b", "4 b"));
}

TEST_F(Routines, RoutineStartedInsideTheRoutinePassRunsOncePerFrame) {
  // The spawned routine notes frame 1 inside StartCoroutine, and the pass under way must not
  // resume it again in that frame. It is not awaited, so it goes on after the spawner has ended.
  auto spawner = [](Host& h) -> Routine {
    co_await NextFrame{};
    h.StartCoroutine(h.Ticks("spawned"));
  };
  host.StartCoroutine(spawner(host));
  w.Step(3);
  EXPECT_THAT(journal->lines, ElementsAre("1 spawned", "2 spawned", "3 spawned"));
}

TEST_F(Routines, InactiveObjectCannotStartARoutine) {
  host.gameObject().SetActive(false);
  // The refused routine does not run even its first step, and activating the object afterwards
  // does not start it late.
  host.StartCoroutine(host.Ticks("never"));
  host.gameObject().SetActive(true);
  w.Step(2);
  EXPECT_THAT(journal->lines, IsEmpty());
  EXPECT_EQ(w->log().Count("Coroutine couldn't be started because the game object 'host' is inactive!",
                           LogLevel::Error),
            1);
}

TEST_F(Routines, HandleStopsItsRoutineAlone) {
  RoutineHandle a = host.StartCoroutine(host.Ticks("a"));
  RoutineHandle b = host.StartCoroutine(host.Ticks("b"));
  w.Step(1);
  EXPECT_FALSE(a.done());
  host.StopCoroutine(a);
  EXPECT_TRUE(a.done());
  EXPECT_FALSE(b.done());
  w.Step(2);
  // Stopping a routine that is already over has no effect; "b" keeps ticking throughout.
  a.Stop();  // again, after its frame is gone
  EXPECT_THAT(journal->lines, ElementsAre("0 a", "0 b", "1 a", "1 b", "2 b", "3 b"));

  // Notes once in frame 3, is still waiting when its handle is checked, and ends in frame 4
  // without being stopped.
  RoutineHandle brief = host.StartCoroutine(host.Count("c", 1));
  EXPECT_FALSE(brief.done());
  w.Step(1);
  EXPECT_TRUE(brief.done()) << "ended by itself";
  brief.Stop();
  // An empty handle counts as done, as does the handle of a routine that was refused, so callers
  // can test done() without a special case.
  EXPECT_TRUE(RoutineHandle{}.done());
  host.gameObject().SetActive(false);
  EXPECT_TRUE(host.StartCoroutine(host.Ticks("never")).done()) << "never started";
}

TEST(RoutineHandles, OutliveTheirOwnerAndTheirWorld) {
  auto journal = std::make_shared<Journal>();
  // Declared outside the block so that both handles are still there when the world is gone.
  RoutineHandle ofDestroyed, ofSurvivor;
  {
    test::TestWorld w;
    Host& doomed = w->CreateGameObject("doomed").AddComponent<Host>(journal);
    Host& survivor = w->CreateGameObject("survivor").AddComponent<Host>(journal);
    ofDestroyed = doomed.StartCoroutine(doomed.Ticks("doomed"));
    ofSurvivor = survivor.StartCoroutine(survivor.Ticks("survivor"));
    w.Step(1);
    w->Destroy(doomed.gameObject());
    // The object is destroyed in the course of this frame, which ends its routine; the survivor's
    // routine goes on until the world itself is torn down.
    w.Step(1);
    EXPECT_TRUE(ofDestroyed.done());
    ofDestroyed.Stop();
    EXPECT_FALSE(ofSurvivor.done());
  }
  // Asking and stopping must work with no world left behind the handle.
  EXPECT_TRUE(ofSurvivor.done());
  ofSurvivor.Stop();
}

TEST_F(Routines, AwaitingAHandleWaitsForThatRoutineToEndOrStop) {
  // Ends by itself in frame 2, and its watcher, started right after it, goes on in that same pass,
  // ahead of the tick of "b".
  RoutineHandle counting = host.StartCoroutine(host.Count("a", 2));
  host.StartCoroutine(host.Watch(counting));
  RoutineHandle ticking = host.StartCoroutine(host.Ticks("b"));
  host.StartCoroutine(host.Watch(ticking));
  w.Step(2);
  // Stopped between two frames, so the first watcher of "b" goes on in the next pass, frame 3. The
  // watcher started on the following line finds the routine over and finishes in frame 2.
  ticking.Stop();
  host.StartCoroutine(host.Watch(ticking));  // one that is over lets its watcher go on the spot
  w.Step(1);
  EXPECT_THAT(journal->lines, ElementsAre("0 a", "0 watch", "0 b", "0 watch", "1 a", "1 b", "2 watched",
                                          "2 b", "2 watch", "2 watched", "3 watched"));
}

TEST(RoutineWhenAny, GivesTheFirstToFinishAndDropsTheRest) {
  struct Case {
    const char* name;
    float timeScale;
    std::function<WhenAny(Host&)> waits;
    std::vector<std::string> lines;
  };
  // The world starts in frame 0, so 0.25 s ends in frame 15 and 0.5 s in frame 30. Entries are run
  // in the order given: the loser still ticks in frame 2 before the child beside it ends, but not
  // in frame 3.
  const std::vector<Case> cases = {
      {"real beats scaled while paused", 0.f,
       [](Host&) { return WhenAny{WaitSeconds{0.25f}, WaitRealSeconds{0.5f}}; },
       {"0 race", "30 first 1"}},
      {"scaled beats a longer real wait", 1.f,
       [](Host&) { return WhenAny{WaitSeconds{0.25f}, WaitRealSeconds{0.5f}}; },
       {"0 race", "15 first 0"}},
      {"a child that ends first stops the loser", 1.f,
       [](Host& h) { return WhenAny{h.Ticks("loser"), h.Child(2, false)}; },
       {"0 race", "0 loser", "0 child begin", "1 loser", "2 loser", "2 child end", "2 first 1"}},
      {"a child done on the spot wins before later ones start", 1.f,
       [](Host& h) { return WhenAny{h.Child(0, false), h.Ticks("never")}; },
       {"0 race", "0 child begin", "0 child end", "0 first 0"}},
      {"the earlier one wins a tie", 1.f,
       [](Host&) { return WhenAny{NextFrame{}, WaitUntil{[] { return true; }}}; },
       {"0 race", "1 first 0"}},
      {"built at run time", 1.f,
       [](Host&) {
         // Added waits are numbered in the order of the Add calls, so NextFrame wins here as 1.
         // With nothing added the await returns at once with -1.
         WhenAny any;
         any.Add(WaitUntil{[] { return false; }}).Add(NextFrame{});
         return any;
       },
       {"0 race", "1 first 1"}},
      {"nothing to wait for", 1.f, [](Host&) { return WhenAny{}; }, {"0 race", "0 first -1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto journal = std::make_shared<Journal>();
    test::TestWorld w;
    w->time().SetTimeScale(c.timeScale);
    Host& h = w->CreateGameObject("h").AddComponent<Host>(journal);
    h.StartCoroutine(h.Race(c.waits(h)));
    // Runs 10 frames past the latest expected win, in frame 30, so a loser that was not dropped
    // would leave extra lines.
    w.Step(40);
    EXPECT_EQ(journal->lines, c.lines);
  }
}

TEST(RoutineWhenAll, WaitsForEveryOneAndRunsChildrenSideBySide) {
  struct Case {
    const char* name;
    float timeScale;
    std::function<WhenAll(Host&)> waits;
    std::vector<std::string> lines;
    int errors;
  };
  // The await ends with the last entry to finish: 0.25 s lasts until frame 15, though the child is
  // done in frame 3. In the side-by-side case "b" counts three frames and so decides, in frame 3.
  const std::vector<Case> cases = {
      {"the slowest decides", 1.f,
       [](Host& h) { return WhenAll{WaitSeconds{0.25f}, NextFrame{}, h.Child(3, false)}; },
       {"0 all", "0 child begin", "3 child end", "15 all done"}, 0},
      {"children run side by side", 1.f, [](Host& h) { return WhenAll{h.Count("a", 2), h.Count("b", 3)}; },
       {"0 all", "0 a", "0 b", "1 a", "1 b", "2 b", "3 all done"}, 0},
      {"a scaled wait holds it while paused", 0.f,
       [](Host&) { return WhenAll{WaitRealSeconds{0.25f}, WaitSeconds{0.25f}}; }, {"0 all"}, 0},
      {"children done on the spot", 1.f,
       [](Host& h) { return WhenAll{h.Child(0, false), h.Count("a", 0)}; },
       {"0 all", "0 child begin", "0 child end", "0 all done"}, 0},
      {"nothing to wait for", 1.f, [](Host&) { return WhenAll{}; }, {"0 all", "0 all done"}, 0},
      // The failing child comes first, so the other does not run in the frame it fails.
      {"a failing child drops the rest and ends the routine", 1.f,
       [](Host& h) { return WhenAll{h.Child(1, true), h.Ticks("other")}; },
       {"0 all", "0 child begin", "0 other"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto journal = std::make_shared<Journal>();
    test::TestWorld w;
    w->time().SetTimeScale(c.timeScale);
    Host& h = w->CreateGameObject("h").AddComponent<Host>(journal);
    h.StartCoroutine(h.All(c.waits(h)));
    w.Step(40);
    EXPECT_EQ(journal->lines, c.lines);
    // The child's exception ends the routine that awaits the composite, and the log names the
    // object that routine belongs to.
    EXPECT_EQ(w->log().Count("Routine of 'h' stopped: child broke", LogLevel::Error), c.errors);
  }
}

TEST_F(Routines, CompositesNestInsideEachOtherAndInsideChildren) {
  auto outer = [](Host& h) -> Routine {
    // The nested race ends when 0.25 s are over, in frame 15, and the outer routine goes on in the
    // same frame.
    co_await h.NestedRace();
    h.Note("outer after");
  };
  host.StartCoroutine(outer(host));
  // Runs past frame 100, where the dropped Parent and its child would have written their closing
  // lines.
  w.Step(120);
  EXPECT_THAT(journal->lines, ElementsAre("0 parent begin", "0 child begin", "15 first 0", "15 outer after"));
}

}  // namespace
}  // namespace bw
