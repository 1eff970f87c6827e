/*
 * Runs a world frame by frame and checks which callbacks its objects get, and in what order, as
 * one scene replaces another. Recorders on the objects and a sceneLoaded listener write to one
 * shared journal, so order across objects and scenes can be compared as a list of strings. An
 * immediate load switches after a frame's last callbacks; a background load spreads its build
 * steps over frames and switches ahead of the callbacks. Taking the journal empties it, so counts
 * cover only what came after the last take.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/TestWorld.h"

namespace bw {
namespace {

using test::Journal;
using test::Recorder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Build list: 0 "Yard" (one crane), 1 "Forest" (five steps, one tree each).
class Scenes : public ::testing::Test {
 protected:
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  test::TestWorld w;
  Ref<Recorder> old;

  void SetUp() override {
    BuildList list;
    // The lambdas below hold their own copy of the pointer, since build steps run after this
    // method has returned and should not depend on the fixture.
    auto j = journal;
    list.Add("Yard", [j](SceneSteps& steps) {
      steps.Add([j](Scene& s) { s.CreateGameObject("crane").AddComponent<Recorder>(j, "crane"); });
    });
    list.Add("Forest", [j](SceneSteps& steps) {
      // Five separate steps, not one step with a loop inside, so that SetStepsPerFrame has
      // something to spread: at 1 a frame the build takes five frames, at 2 it takes three.
      for (int i = 0; i < 5; ++i)
        steps.Add([j, i](Scene& s) {
          std::string name = "tree" + std::to_string(i);
          s.CreateGameObject(name).AddComponent<Recorder>(j, name);
        });
    });
    w->scenes().SetBuildList(std::move(list));
    w->scenes().sceneLoaded.AddListener([j](Scene& s) { j->lines.push_back("loaded " + s.name()); });
    old = &w->CreateGameObject("old").AddComponent<Recorder>(journal, "old");
    journal->Take();
  }
  // Runs one frame and returns the lines since the last take, including any recorded between that
  // take and this call.
  std::vector<std::string> Frame() {
    w.Step();
    return journal->Take();
  }
  int errors() {
    int n = 0;
    for (const auto& line : w->log().Captured()) n += line.level == LogLevel::Error;
    return n;
  }
};

class LoadScene : public Scenes, public ::testing::WithParamInterface<bool> {};

TEST_P(LoadScene, SwitchesAtTheEndOfTheFrame) {
  const bool byName = GetParam();
  Ref<GameObject> late;
  old->SetHook([&](Recorder&, std::string_view e) {
    // The first step below is frame 1 and only gets old's Start out of the way, so the hook acts
    // once, in the Update of frame 2.
    if (e != "Update" || w->time().frameCount() != 2) return;
    late = &w->CreateGameObject("late");
    late->AddComponent<Recorder>(journal, "late");
    EXPECT_TRUE(byName ? w->scenes().LoadScene("Yard") : w->scenes().LoadScene(0));
  });
  w.Step();
  journal->Take();
  // The switch comes after the frame's last callbacks; the old scene goes with everything made
  // in it this frame.
  EXPECT_THAT(Frame(), ElementsAre("old FixedUpdate", "old Update", "late Awake", "late OnEnable", "old LateUpdate",
                                   "old OnDisable", "late OnDisable", "old OnDestroy", "late OnDestroy",
                                   "crane Awake", "crane OnEnable", "loaded Yard"));
  EXPECT_FALSE(late);
  EXPECT_FALSE(old);
  EXPECT_EQ(w->activeScene().name(), "Yard");
  EXPECT_EQ(w->activeScene().buildIndex(), 0);
  EXPECT_EQ(w->Find("old"), nullptr);
  // Awake and OnEnable already ran at the switch, but Start waits for the new scene's first full
  // frame.
  EXPECT_THAT(Frame(), ElementsAre("crane Start", "crane FixedUpdate", "crane Update", "crane LateUpdate"));
  EXPECT_EQ(errors(), 0);

  // Loading the scene that is running starts it afresh.
  w->scenes().LoadScene(0);
  // Frame left the journal empty, so the one OnDestroy is the first crane going and the crane
  // found by name is its replacement.
  w.Step();
  EXPECT_NE(w->Find("crane"), nullptr);
  EXPECT_EQ(journal->Count("crane OnDestroy"), 1);
  EXPECT_EQ(journal->Count("loaded Yard"), 1);
}

INSTANTIATE_TEST_SUITE_P(ByIndexAndName, LoadScene, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ByName" : "ByIndex"; });

TEST_F(Scenes, UnknownSceneLogsOneErrorAndTheSceneRunsOn) {
  struct Case {
    const char* what;
    std::function<bool(SceneManager&)> load;
    const char* error;
  };
  // With two scenes listed, the valid indexes are 0 and 1, so 2 is the first past the end. The
  // message quotes the index or name as the caller passed it.
  const std::vector<Case> cases = {
      {"index 7", [](SceneManager& m) { return m.LoadScene(7); },
       "Scene with build index 7 couldn't be loaded because it is not in the build list"},
      {"index -1", [](SceneManager& m) { return m.LoadScene(-1); },
       "Scene with build index -1 couldn't be loaded because it is not in the build list"},
      {"name", [](SceneManager& m) { return m.LoadScene("Swamp"); },
       "Scene 'Swamp' couldn't be loaded because it is not in the build list"},
      {"async index", [](SceneManager& m) { return m.LoadSceneAsync(2) != nullptr; },
       "Scene with build index 2 couldn't be loaded because it is not in the build list"},
      {"async name", [](SceneManager& m) { return m.LoadSceneAsync("swamp") != nullptr; },
       "Scene 'swamp' couldn't be loaded because it is not in the build list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    w->log().ClearCaptured();
    EXPECT_FALSE(c.load(w->scenes()));
    // Three frames give a load queued by mistake time to happen, and the count of old's updates
    // shows that the running scene missed none.
    w.Step(3);
    ASSERT_EQ(w->log().Captured().size(), 1u);
    EXPECT_EQ(w->log().Captured()[0].text, c.error);
    EXPECT_EQ(w->activeScene().name(), "Untitled");
    EXPECT_TRUE(old);
    EXPECT_EQ(journal->Count("old Update"), 3);
    journal->Take();
  }
}

TEST_F(Scenes, AsyncLoadBuildsInStepsAndActivatesOnce) {
  w.Step();
  journal->Take();
  w->scenes().SetStepsPerFrame(1);
  auto op = w->scenes().LoadSceneAsync("Forest");
  ASSERT_TRUE(op);
  EXPECT_FLOAT_EQ(op->progress(), 0.f);
  // Building fills the first 0.9 of the progress: with five steps each adds 0.9 / 5 = 0.18, so
  // four frames end at 0.72. The fifth frame runs the last step and activates at once, which takes
  // progress to 1.
  for (float expected : {0.18f, 0.36f, 0.54f, 0.72f}) {
    // Building goes on in the background: the new objects are not awake, the old scene runs.
    EXPECT_THAT(Frame(), ElementsAre("old FixedUpdate", "old Update", "old LateUpdate"));
    EXPECT_NEAR(op->progress(), expected, 1e-6);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(w->activeScene().name(), "Untitled");
    EXPECT_EQ(w->Find("tree0"), nullptr);
  }
  auto lines = Frame();
  EXPECT_FLOAT_EQ(op->progress(), 1.f);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(w->activeScene().name(), "Forest");
  // Two lines for old, two for each of the five trees and one for the load make 13. They come
  // before any update, so the trees still get their Update in this same frame.
  std::vector<std::string> head(lines.begin(), lines.begin() + 13);
  EXPECT_THAT(head, ElementsAre("old OnDisable", "old OnDestroy", "tree0 Awake", "tree0 OnEnable", "tree1 Awake",
                                "tree1 OnEnable", "tree2 Awake", "tree2 OnEnable", "tree3 Awake", "tree3 OnEnable",
                                "tree4 Awake", "tree4 OnEnable", "loaded Forest"));
  EXPECT_THAT(lines, Contains("tree4 Update"));
  w.Step(5);
  EXPECT_EQ(journal->Count("loaded Forest"), 0);
  EXPECT_EQ(w->activeScene().objectCount(), 5);
}

TEST_F(Scenes, AsyncLoadWaitsForPermissionToActivate) {
  w->scenes().SetStepsPerFrame(2);
  auto op = w->scenes().LoadSceneAsync(1);
  op->allowSceneActivation = false;
  // Two steps a frame finish the five in three frames; the other three show that a finished build
  // holds at 0.9 and waits.
  w.Step(6);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(w->activeScene().name(), "Untitled");
  EXPECT_EQ(journal->Count("tree0 Awake"), 0);
  op->allowSceneActivation = true;
  w.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(w->activeScene().name(), "Forest");
  EXPECT_EQ(journal->Count("loaded Forest"), 1);
}

TEST_F(Scenes, ImmediateLoadSupersedesABackgroundOne) {
  w->scenes().SetStepsPerFrame(1);
  auto op = w->scenes().LoadSceneAsync("Forest");
  w.Step(2);
  w->scenes().LoadScene("Yard");
  // Yard takes over at the end of the first of these frames. The rest would be enough for the
  // three Forest steps still to do, so a build that kept running would show in the checks.
  w.Step(8);
  EXPECT_EQ(w->activeScene().name(), "Yard");
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(journal->Count("loaded Yard"), 1);
  EXPECT_EQ(journal->Count("loaded Forest"), 0);
  EXPECT_EQ(journal->Count("tree0 Awake"), 0);
}

TEST_F(Scenes, SurvivorsKeepRunningAcrossLoadsAndTheClockIsUntouched) {
  GameObject& kept = w->CreateGameObject("kept");
  Recorder& keeper = kept.AddComponent<Recorder>(journal, "kept");
  GameObject& cargo = w->CreateGameObject("cargo", &kept.transform());
  cargo.AddComponent<Recorder>(journal, "cargo");
  w->DontDestroyOnLoad(cargo);  // takes the whole hierarchy from its root
  w.Step();
  keeper.StartCoroutine(keeper.EveryFrame());
  w->time().SetTimeScale(0.5f);
  w->scenes().LoadScene("Yard");
  // LoadScene only queues the switch, so three frames follow this reading. Each adds 1/60 s at
  // half scale, 0.025 s in all, and a load that reset the clock or its scale would break that sum.
  double before = w->time().timeAsDouble();
  w.Step();
  journal->Take();
  w->scenes().LoadScene(1);
  w.Step();
  auto lines = Frame();
  EXPECT_EQ(w->activeScene().name(), "Forest");
  EXPECT_EQ(w->Find("kept"), &kept);
  EXPECT_EQ(w->Find("cargo"), &cargo);
  EXPECT_EQ(&kept.scene(), &w->persistentScene());
  EXPECT_THAT(lines, Contains("kept Update"));
  EXPECT_THAT(lines, Contains("cargo Update"));
  EXPECT_THAT(lines, Contains("kept routine"));
  EXPECT_EQ(journal->Count("kept OnDestroy"), 0);
  EXPECT_FLOAT_EQ(w->time().timeScale(), 0.5f);
  EXPECT_NEAR(w->time().timeAsDouble() - before, 3 * 0.5 / 60, 1e-6);
}

TEST_F(Scenes, ParentingAcrossScenesMovesTheChildToItsParentsScene) {
  GameObject& kept = w->CreateGameObject("kept");
  w->DontDestroyOnLoad(kept);
  GameObject& yardHook = w->CreateGameObject("hook");
  GameObject& joiner = w->CreateGameObject("joiner");
  Ref<Recorder> joinerRec = &joiner.AddComponent<Recorder>(journal, "joiner");
  GameObject& leaver = w->CreateGameObject("leaver");
  w->DontDestroyOnLoad(leaver);
  Ref<Recorder> leaverRec = &leaver.AddComponent<Recorder>(journal, "leaver");
  w.Step();

  // The two objects change sides: joiner goes from the active scene to the persistent one, leaver
  // the other way. Their scene changes at once, before the load that decides which of them lives.
  joiner.transform().SetParent(&kept.transform());
  leaver.transform().SetParent(&yardHook.transform());
  EXPECT_EQ(&joiner.scene(), &w->persistentScene());
  EXPECT_EQ(&leaver.scene(), &w->activeScene());
  w->scenes().LoadScene("Yard");
  w.Step();
  // The child that joined the survivor survives with it...
  ASSERT_TRUE(joinerRec);
  EXPECT_EQ(joiner.transform().parent(), &kept.transform());
  EXPECT_EQ(journal->Count("joiner OnDestroy"), 0);
  // ...and the one that left goes down with its new parent.
  EXPECT_FALSE(leaverRec);
  EXPECT_EQ(journal->Count("leaver OnDestroy"), 1);
  EXPECT_EQ(w->persistentScene().objectCount(), 2);
  // Without this take, an Update from before the switch would satisfy the next check.
  journal->Take();
  EXPECT_THAT(Frame(), Contains("joiner Update"));
}

TEST_F(Scenes, ObjectsMovingBetweenScenesInsideUpdateRunOncePerFrame) {
  GameObject& kept = w->CreateGameObject("kept");
  w->DontDestroyOnLoad(kept);
  GameObject& yard = w->CreateGameObject("yard");
  GameObject& mover = w->CreateGameObject("mover");
  w->DontDestroyOnLoad(mover);
  mover.AddComponent<Recorder>(journal, "mover", [&](Recorder& self, std::string_view e) {
    if (e != "Update") return;
    // Back and forth between the scenes, one way each frame.
    Transform& to = &self.gameObject().scene() == &w->persistentScene() ? yard.transform() : kept.transform();
    self.transform().SetParent(&to);
  });
  // mover starts in the persistent scene without a parent, so this step puts it under yard and the
  // four below move it to kept, yard, kept and yard. Both directions matter: whichever scene is
  // updated first, one of the moves goes into a scene whose turn is still to come, where a second
  // Update could follow.
  w.Step();
  journal->Take();
  for (int frame = 0; frame < 4; ++frame) {
    SCOPED_TRACE(frame);
    w.Step();
    EXPECT_EQ(journal->Count("mover Update"), 1);
    EXPECT_EQ(journal->Count("mover LateUpdate"), 1);
    journal->Take();
  }
}

}  // namespace
}  // namespace bw

namespace bw {
namespace {

// During a background build the old scene is still the active one, so the world has to send new
// objects to the scene under construction while a step runs, and to the active scene afterwards.
TEST(SceneBuildSteps, ObjectsMadeThroughTheWorldDuringAStepLandInTheSceneBeingBuilt) {
  test::TestWorld w;
  GameObject& prefab = w->CreateGameObject("prefab");
  Ref<GameObject> templ = &prefab;
  // The step runs again in the second pass, so the prefab must outlive the first load for templ to
  // be usable there.
  w->DontDestroyOnLoad(prefab);
  BuildList list;
  list.Add("Built", [templ](SceneSteps& steps) {
    steps.Add([templ](Scene& s) {
      s.world().CreateGameObject("viaWorld");
      s.world().Instantiate(*templ);
    });
  });
  w->scenes().SetBuildList(std::move(list));
  for (bool background : {false, true}) {
    if (background) {
      w->scenes().SetStepsPerFrame(1);
      w->scenes().LoadSceneAsync(0);
    } else {
      w->scenes().LoadScene(0);
    }
    w.Step(3);
    ASSERT_EQ(w->activeScene().name(), "Built");
    EXPECT_NE(w->activeScene().Find("viaWorld"), nullptr) << background;
    EXPECT_NE(w->activeScene().Find("prefab(Clone)"), nullptr) << background;
    // Afterwards, new objects go to the active scene again.
    EXPECT_EQ(&w->CreateGameObject("later").scene(), &w->activeScene());
  }
}

}  // namespace
}  // namespace bw
