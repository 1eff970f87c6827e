/*
 * Fixes the order in which the world calls its components and the moment at which objects come
 * alive or go away. Recorders write a line per callback into a journal and may run a hook that
 * creates, destroys or switches objects from inside the callback. Tests step the world frame by
 * frame and compare the lines of each step. Awake and OnEnable come at once on active objects,
 * Start and the updates come from frames, and destruction waits for the end of a frame. Line order
 * is part of what is tested, so the journal is emptied before each step of interest.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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
using test::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Lifecycle : public ::testing::Test {
 protected:
  // Declared before the world so recorders can still write while the world tears down.
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  test::TestWorld w;

  // The recorder writes its line before it calls the hook, so whatever the hook causes appears
  // after that line.
  Recorder& Add(GameObject& go, std::string label, Recorder::Hook hook = {}) {
    return go.AddComponent<Recorder>(journal, std::move(label), std::move(hook));
  }
  // Returns all that was written since the last Take, so lines from setup have to be taken out
  // first if they are not wanted.
  std::vector<std::string> Frame(double dt = test::TestWorld::kFrame) {
    w.Step(1, dt);
    return journal->Take();
  }
  int frame() { return w->time().frameCount(); }
};

TEST_F(Lifecycle, CallbacksRunInFrameOrder) {
  GameObject& go = w->CreateGameObject("a");
  Add(go, "a", [this](Recorder& self, std::string_view e) {
    if (e == "Start") self.StartCoroutine(self.EveryFrame());
    // Destroying the object in its own Update does not cut the frame short: the routine and
    // LateUpdate still run before OnDisable and OnDestroy.
    if (e == "Update" && frame() == 3) w->Destroy(self.gameObject());
  });
  // Awake and OnEnable come at once, outside any frame.
  EXPECT_THAT(journal->Take(), ElementsAre("a Awake", "a OnEnable"));
  // Frame 1 (t = 1/60) is too short for a 0.02 s fixed step; the routine's first leg runs
  // inside StartCoroutine.
  EXPECT_THAT(Frame(), ElementsAre("a Start", "a routine", "a Update", "a LateUpdate"));
  // Game time is now 2/60 = 0.033 s, past the first fixed step at 0.02 s. The routine resumes
  // between Update and LateUpdate.
  EXPECT_THAT(Frame(), ElementsAre("a FixedUpdate", "a Update", "a routine", "a LateUpdate"));
  EXPECT_THAT(Frame(), ElementsAre("a FixedUpdate", "a Update", "a routine", "a LateUpdate",
                                   "a OnDisable", "a OnDestroy"));
  EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(Lifecycle, FixedStepsFollowGameTimeAndTheLongFrameCap) {
  GameObject& go = w->CreateGameObject("a");
  std::vector<float> fixedDeltas, updateDeltas;
  Add(go, "a", [&](Recorder& self, std::string_view e) {
    // The same clock gives the fixed step inside FixedUpdate and the frame's own length inside
    // Update.
    if (e == "FixedUpdate") fixedDeltas.push_back(self.world().time().deltaTime());
    if (e == "Update") updateDeltas.push_back(self.world().time().deltaTime());
  });
  journal->Take();
  struct Case {
    double dt;
    int steps;
  };
  // At 1/60 s frames a 0.02 s step is due in five frames out of six. The long frame counts as
  // 1/3 s: from t = 0.1167 to 0.45 that is 17 steps, not 50.
  const double f = test::TestWorld::kFrame;
  // Frame 6 ends at 0.1 s, right on the fifth step, which still counts as due. Frame 7 reaches
  // 0.1167 s, short of the sixth at 0.12 s, so it has none. A frame of no length has none either.
  const std::vector<Case> cases = {{f, 0}, {f, 1}, {f, 1}, {f, 1}, {f, 1}, {f, 1},
                                   {f, 0}, {1.0, 17}, {f, 1}, {0.0, 0}};
  for (size_t i = 0; i < cases.size(); ++i) {
    auto lines = Frame(cases[i].dt);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "a FixedUpdate"), cases[i].steps) << "frame " << i + 1;
  }
  // Update runs once in each frame, so index 7 is the eighth frame, the long one, and shows the
  // capped length.
  EXPECT_FLOAT_EQ(updateDeltas[7], 1.f / 3.f);
  for (float d : fixedDeltas) EXPECT_FLOAT_EQ(d, 0.02f);
}

TEST_F(Lifecycle, ObjectsCreatedAndDestroyedInsideUpdate) {
  // These are Refs rather than plain pointers because the test later asks whether their targets
  // are gone.
  Ref<Recorder> b;
  Ref<GameObject> bObject;
  GameObject& go = w->CreateGameObject("a");
  Add(go, "a", [&](Recorder& self, std::string_view e) {
    if (e != "Update") return;
    if (frame() == 2) {
      GameObject& made = w->CreateGameObject("b");
      b = &Add(made, "b");
      bObject = &made;
      // Written after the new object has been set up, so its place behind "b OnEnable" proves that
      // b woke inside the call.
      self.Note("made b");
    }
    if (frame() == 4) {
      w->Destroy(*bObject);
      // Still whole until the end of the frame.
      ASSERT_TRUE(b);
      EXPECT_EQ(b->gameObject().name, "b");
      EXPECT_EQ(w->Find("b"), bObject.get());
      self.Note("destroyed b");
    }
  });
  Frame();
  journal->Take();

  // An object made during Update gets no Start and no update of its own in that frame.
  EXPECT_THAT(Frame(), ElementsAre("a FixedUpdate", "a Update", "b Awake", "b OnEnable", "a made b",
                                   "a LateUpdate"));
  // Start comes at the head of the next frame, even before the fixed steps.
  EXPECT_THAT(Frame(), ElementsAre("b Start", "a FixedUpdate", "b FixedUpdate", "a Update",
                                   "b Update", "a LateUpdate", "b LateUpdate"));
  // Although b was destroyed before its turn, it still gets Update and LateUpdate; its closing
  // callbacks come last.
  EXPECT_THAT(Frame(), ElementsAre("a FixedUpdate", "b FixedUpdate", "a Update", "a destroyed b",
                                   "b Update", "a LateUpdate", "b LateUpdate", "b OnDisable",
                                   "b OnDestroy"));
  EXPECT_FALSE(b);
  EXPECT_FALSE(bObject);
  EXPECT_EQ(w->Find("b"), nullptr);
}

TEST_F(Lifecycle, DeactivatingAParentDisablesItsChildren) {
  GameObject& parent = w->CreateGameObject("p");
  GameObject& child = w->CreateGameObject("c", &parent.transform());
  Add(parent, "p");
  Add(child, "c");
  // This frame gets Start out of the way, so it does not turn up in the lists below.
  w.Step();
  journal->Take();

  parent.SetActive(false);
  EXPECT_THAT(journal->Take(), ElementsAre("p OnDisable", "c OnDisable"));
  // activeSelf is the child's own switch, while activeInHierarchy also depends on its parents.
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_THAT(Frame(), IsEmpty());

  // A child switched off on its own stays off when the parent comes back.
  child.SetActive(false);
  parent.SetActive(true);
  EXPECT_THAT(journal->Take(), ElementsAre("p OnEnable"));
  child.SetActive(true);
  EXPECT_THAT(journal->Take(), ElementsAre("c OnEnable"));
  // One fixed step each, although another fell due while both were off: missed steps are not made
  // up.
  EXPECT_THAT(Frame(), ElementsAre("p FixedUpdate", "c FixedUpdate", "p Update", "c Update",
                                   "p LateUpdate", "c LateUpdate"));
}

TEST_F(Lifecycle, ComponentsOfNeverActiveObjectsWaitForActivationToAwake) {
  GameObject& parent = w->CreateGameObject("p");
  // The parent is switched off before anything is added, so no component below it has a chance to
  // wake.
  parent.SetActive(false);
  GameObject& child = w->CreateGameObject("c", &parent.transform());
  Add(parent, "p");
  Add(child, "c");
  EXPECT_THAT(Frame(), IsEmpty());
  EXPECT_THAT(Frame(), IsEmpty());

  w->PostInputAction([&] { parent.SetActive(true); });
  // The posted action runs within this frame. Components that wake there have to wait for the next
  // frame to get Start and their first updates.
  EXPECT_THAT(Frame(), ElementsAre("p Awake", "p OnEnable", "c Awake", "c OnEnable"));
  EXPECT_THAT(Frame(), ElementsAre("p Start", "c Start", "p FixedUpdate", "c FixedUpdate",
                                   "p Update", "c Update", "p LateUpdate", "c LateUpdate"));
}

TEST_F(Lifecycle, DisabledComponentIsAwokenButNotStartedUntilEnabled) {
  GameObject& go = w->CreateGameObject("a");
  // With the object off, Awake is held back, so the component can be disabled before it has ever
  // been enabled.
  go.SetActive(false);
  Recorder& r = Add(go, "a");
  r.SetEnabled(false);
  go.SetActive(true);
  // Activation wakes a disabled component but neither enables nor starts it.
  EXPECT_THAT(journal->Take(), ElementsAre("a Awake"));
  EXPECT_FALSE(r.isActiveAndEnabled());
  EXPECT_THAT(Frame(), IsEmpty());
  EXPECT_THAT(Frame(), IsEmpty());

  r.SetEnabled(true);
  EXPECT_THAT(journal->Take(), ElementsAre("a OnEnable"));
  EXPECT_THAT(Frame(), ElementsAre("a Start", "a FixedUpdate", "a Update", "a LateUpdate"));
  r.SetEnabled(false);
  r.SetEnabled(true);
  EXPECT_THAT(journal->Take(), ElementsAre("a OnDisable", "a OnEnable"));
  // Start runs once only.
  EXPECT_THAT(Frame(), ElementsAre("a FixedUpdate", "a Update", "a LateUpdate"));
}

TEST_F(Lifecycle, AwakeThatDeactivatesItsObjectHoldsBackTheOthers) {
  GameObject& go = w->CreateGameObject("a");
  go.SetActive(false);
  Add(go, "first", [](Recorder& self, std::string_view e) {
    // Switches the object off in the middle of its own activation.
    if (e == "Awake") self.gameObject().SetActive(false);
  });
  Add(go, "second");
  go.SetActive(true);
  // The first recorder gets no OnEnable and the second does not even wake, as the object is off
  // again by then.
  EXPECT_THAT(journal->Take(), ElementsAre("first Awake"));
  EXPECT_FALSE(go.activeInHierarchy());
  go.SetActive(true);
  // The activation picks up where it stopped, and the first recorder is not woken a second time.
  EXPECT_THAT(journal->Take(), ElementsAre("first OnEnable", "second Awake", "second OnEnable"));
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
  GameObject& go = w->CreateGameObject("a");
  Recorder& keep = Add(go, "keep");
  Ref<Recorder> gone = &Add(go, "gone");
  w.Step();
  journal->Take();

  w->Destroy(*gone);
  EXPECT_EQ(go.GetComponent<Recorder>(), &keep);
  // The component marked for destruction takes part in the whole frame and leaves at its end.
  EXPECT_THAT(Frame(), ElementsAre("keep FixedUpdate", "gone FixedUpdate", "keep Update", "gone Update",
                                   "keep LateUpdate", "gone LateUpdate", "gone OnDisable", "gone OnDestroy"));
  EXPECT_FALSE(gone);
  EXPECT_THAT(go.GetComponents<Recorder>(), ElementsAre(&keep));
  EXPECT_THAT(Frame(), ElementsAre("keep FixedUpdate", "keep Update", "keep LateUpdate"));

  // A Transform can't be removed on its own: the call logs an error and the object stays.
  w->Destroy(go.transform());
  w.Step();
  EXPECT_EQ(w->log().Count("Can't destroy Transform component of 'a'.", LogLevel::Error), 1);
  EXPECT_TRUE(w->Find("a"));
}

TEST_F(Lifecycle, RefsReadNullOnceTheirTargetIsDestroyed) {
  GameObject& parent = w->CreateGameObject("p");
  GameObject& child = w->CreateGameObject("c", &parent.transform());
  Ref<GameObject> parentRef = &parent, childRef = &child;
  Ref<Recorder> childRecorder = &Add(child, "c");
  Ref<Transform> childTransform = &child.transform();
  // A Ref to a base type made from another Ref must follow the same target and go null with it.
  Ref<Component> asBase = childRecorder;
  GameObject& other = w->CreateGameObject("other");
  Ref<GameObject> otherRef = &other;
  w.Step();

  w->Destroy(parent);
  EXPECT_TRUE(childRef);
  // The child was not destroyed by name; it goes with its parent when the frame ends, and so do
  // its components.
  w.Step();
  for (bool alive : {bool(parentRef), bool(childRef), bool(childRecorder), bool(childTransform), bool(asBase)})
    EXPECT_FALSE(alive);
  EXPECT_EQ(childRecorder, nullptr);
  EXPECT_EQ(childRecorder.get(), nullptr);
  EXPECT_EQ(journal->Count("c OnDestroy"), 1);
  EXPECT_EQ(otherRef.get(), &other);
  EXPECT_EQ(w->activeScene().objectCount(), 1);
}

TEST_F(Lifecycle, DelayedDestroyCountsScaledTime) {
  struct Case {
    float timeScale;
    int framesUntilGone;  // 0: never within the run
  };
  // The wait is 1.5 s of game time: 90 frames at normal speed, 1.5 / 0.5 * 60 = 180 at half speed
  // and 45 at double speed.
  for (Case c : {Case{1.f, 90}, Case{0.5f, 180}, Case{2.f, 45}, Case{0.f, 0}}) {
    SCOPED_TRACE(c.timeScale);
    test::TestWorld tw;
    tw->time().SetTimeScale(c.timeScale);
    Ref<GameObject> go = &tw->CreateGameObject("a");
    tw->Destroy(*go, 1.5f);
    if (c.framesUntilGone == 0) {
      tw.Step(600);
      EXPECT_TRUE(go);
      // The wait resumes with the clock.
      tw->time().SetTimeScale(1.f);
      // None of the wait passed while time stood still, so the full 90 frames are still needed.
      tw.Step(90);
      EXPECT_FALSE(go);
      continue;
    }
    // Stopping one frame short and then taking one more pins the exact frame, not just an upper
    // limit.
    tw.Step(c.framesUntilGone - 1);
    EXPECT_TRUE(go);
    tw.Step();
    EXPECT_FALSE(go);
  }
}

TEST(WorldTeardown, CallsOnDestroyOnceAndCallbacksMayStillLookAround) {
  auto journal = std::make_shared<Journal>();
  int lookups = 0;
  {
    // The inner scope ends the world while the journal and the counter are still there to be
    // checked.
    test::TestWorld w;
    auto lookAround = [&](Recorder& self, std::string_view e) {
      if (e != "OnDestroy") return;
      World& world = self.world();
      // The results are ignored; what matters is that lookups and even a new object are accepted
      // during teardown.
      world.Find("kept");
      world.FindObjectOfType<Recorder>();
      world.FindGameObjectsWithTag("Untagged");
      world.CreateGameObject("made while closing");
      // Counted last, so a total of two shows that both hooks got through all their calls.
      ++lookups;
    };
    GameObject& kept = w->CreateGameObject("kept");
    w->DontDestroyOnLoad(kept);
    kept.AddComponent<Recorder>(journal, "kept", lookAround);
    w->CreateGameObject("local").AddComponent<Recorder>(journal, "local", lookAround);
    w.Step();
  }
  EXPECT_EQ(lookups, 2);
  EXPECT_EQ(journal->Count("kept OnDestroy"), 1);
  EXPECT_EQ(journal->Count("local OnDestroy"), 1);
}

}  // namespace
}  // namespace bw
