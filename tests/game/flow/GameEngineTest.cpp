/*
 * Drives a stage through the GameEngine from level start to finish, failure or menu, and checks
 * the objects shown, the time scale and the keys left in the store. The store carries state
 * between scenes: Stage and LoadLevel say what comes next, Level1 and Level2 hold progress, Money
 * the balance and PPX marks a checkpoint. A test writes the keys that a level start reads before
 * it calls StartLevel. CallAndShowInterstitial then turns a next, restart or menu step into a
 * scene load, with Loading in between.
 */
#include "game/flow/GameEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <optional>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Input.h"
#include "engine/platform/Store.h"
#include "game/common/SceneNames.h"
#include "game/ambient/WaitBar.h"
#include "game/flow/CallAndShowInterstitial.h"
#include "game/truck/ImlecKaydirici.h"
#include "game/truck/ZVC_CarControllerV3.h"
#include "tests/support/LevelFixture.h"

namespace bw::game {
namespace {

class GameEngineTest : public ::testing::Test {
 protected:
  test::LevelFixture level;
  World& world() { return *level.tw; }
  void PressKey(const char* key) {
    world().input().QueueKeyDown(key);
    // The step between the two events lets a frame see the key down; the release stays queued
    // until the next step.
    level.tw.Step();
    world().input().QueueKeyUp(key);
  }
};

TEST_F(GameEngineTest, LevelStartActivatesTheStoredStageAndRecordsTheLevel) {
  world().time().SetTimeScale(0.f);  // a previous scene may leave the game paused
  GameEngine& engine = level.StartLevel(1);
  EXPECT_EQ(engine.Stage, 1);
  EXPECT_FALSE(level.Shown("Stage0"));
  EXPECT_TRUE(level.Shown("Stage1"));
  EXPECT_FALSE(level.Shown("Stage2"));
  // The value is the level's build index and not its number: level 1 sits at index 2, behind the
  // main menu at 1.
  EXPECT_EQ(level.store().GetInt("PlayedLastlevel"), 2);
  EXPECT_FLOAT_EQ(world().time().timeScale(), 1.f);
  EXPECT_FALSE(level.Shown("Menu"));
}

TEST_F(GameEngineTest, AStageBeyondTheStageListLeavesEveryStageInactive) {
  level.store().SetInt("Stage", 7);
  world().scenes().LoadScene(scenes::kFirstLevel);
  level.tw.Step();  // the level is active; its controller starts in the next frame
  // MaxStage has to rise before the controller starts, or the stored 7 would be clamped to 2, the
  // last of the three stages, and that stage would be shown.
  level.engine().MaxStage = 9;  // a level that counts more stages than it has stage objects
  level.tw.Step();
  EXPECT_EQ(level.engine().Stage, 7);
  for (const char* s : {"Stage0", "Stage1", "Stage2"}) EXPECT_FALSE(level.Shown(s)) << s;
}

// A stored stage the level has not got is played as the nearest one, so finishing it never
// writes progress from a stage number past the end (Stage + 1 would wrap at the int's top).
TEST_F(GameEngineTest, AStoredStageOutsideTheLevelIsClampedWithOneLine) {
  struct Case {
    const char* name;
    int stored;
    int played;
    const char* line;  // nullptr: a stage of this level, no line
  } cases[] = {
      {"a stage of the level", 1, 1, nullptr},
      {"the int's top", INT_MAX, 2, "Stage 2147483647 is no stage"},
      {"one past the last", 3, 2, "Stage 3 is no stage"},
      {"below 0", -4, 0, "Stage -4 is no stage"},
      {"the int's bottom", INT_MIN, 0, "Stage -2147483648 is no stage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Finishing writes progress and money to the store, so each case needs a fixture of its own to
    // begin from known keys.
    test::LevelFixture fresh;
    fresh.store().SetInt("Level1", 1);
    GameEngine& engine = fresh.StartLevel(c.stored);
    EXPECT_EQ(engine.Stage, c.played);
    EXPECT_TRUE(fresh.Shown("Stage" + std::to_string(c.played)));
    const Log& log = fresh.tw->log();
    // The general text is counted first, so a second warning about some other stage number would
    // fail the test too.
    EXPECT_EQ(log.Count("is no stage", LogLevel::Warning), c.line ? 1 : 0);
    if (c.line) {
      EXPECT_EQ(log.Count(c.line, LogLevel::Warning), 1);
    }
    engine.FinishStage();
    // Progress only rises: stage s done opens s + 1, the last stage opens the next level.
    EXPECT_EQ(fresh.store().GetInt("Level1"), c.played == 2 ? 1 : std::max(1, c.played + 1));
    EXPECT_EQ(fresh.store().HasKey("Level2"), c.played == 2);
  }
}

// Finishing stage 0 offers progress 1, and the larger of that and the stored value is kept: 0 and
// -3 become 1, while 2 and 5 stay. The last stage is 2, so the warning begins at 3 and only
// reports; the stored value is not cut down.
TEST_F(GameEngineTest, StoredProgressPastTheLevelIsNeverWrittenBackLower) {
  struct Case {
    const char* name;
    int stored;
    int after;  // once stage 0 is finished
    bool line;
  } cases[] = {
      {"below the stage finished", 0, 1, false},
      {"at the last stage", 2, 2, false},
      {"past the last stage", 5, 5, true},
      {"the int's top", INT_MAX, INT_MAX, true},
      {"negative", -3, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::LevelFixture fresh;
    fresh.store().SetInt("Level1", c.stored);
    fresh.StartLevel(0).FinishStage();
    EXPECT_EQ(fresh.store().GetInt("Level1"), c.after);
    EXPECT_EQ(fresh.tw->log().Count("Level1 " + std::to_string(c.stored) + " is past this level's last stage",
                                    LogLevel::Warning),
              c.line ? 1 : 0);
  }
}

// Money adds up without wrapping: at the int's top it stays there, and a float left in the key
// counts as the whole number below it rather than as nothing.
TEST_F(GameEngineTest, MoneyHoldsAtTheIntLimitsAndReadsAFloatAsItsWholePart) {
  // The net is 1300. Added to INT_MAX - 100 it would pass the top, so the sum stops at INT_MAX;
  // without a price the net is -200, which takes INT_MIN + 50 past the bottom and stops at
  // INT_MIN.
  const int net = 1500 - 120 - 80;
  struct Case {
    const char* name;
    std::function<void(Store&)> stored;
    bool noPrice;  // only the penalties count: a negative net
    int after;
  } cases[] = {
      {"at the top", [](Store& s) { s.SetInt("Money", INT_MAX); }, false, INT_MAX},
      {"just below the top", [](Store& s) { s.SetInt("Money", INT_MAX - 100); }, false, INT_MAX},
      {"at the bottom, losing more", [](Store& s) { s.SetInt("Money", INT_MIN + 50); }, true, INT_MIN},
      {"a float", [](Store& s) { s.SetFloat("Money", 5000.5f); }, false, 5000 + net},
      {"absent", [](Store&) {}, false, net},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::LevelFixture fresh;
    c.stored(fresh.store());
    GameEngine& engine = fresh.StartLevel(1);
    // The prices are emptied after the level has started and before the finish, which is when the
    // tally looks one up.
    if (c.noPrice) engine.prices.clear();
    engine.FinishStage();
    EXPECT_EQ(fresh.store().GetInt("Money"), c.after);
    EXPECT_TRUE(fresh.store().FindInt("Money").has_value()) << "written back as a whole number";
    engine.MakeItDouble();
    // Doubling adds the same net once more, so an absent balance goes from 1300 to 2600, while a
    // balance already at a limit stays there.
    EXPECT_EQ(fresh.store().GetInt("Money"), c.after == INT_MAX || c.after == INT_MIN ? c.after : c.after + net);
  }
}

TEST_F(GameEngineTest, GearHintIsBuiltUnderTheKnobPanelAndHandedToTheTruck) {
  GameEngine& engine = level.StartLevel();
  auto* truck = world().FindWithTag("Player")->GetComponent<ZVC_CarControllerV3>();
  ASSERT_TRUE(truck->DikkatHandle);
  GameObject& hint = *truck->DikkatHandle;
  // The hint is an object of its own, so showing or sliding it does not move the gear knob itself.
  // It waits inactive at the start point with its slide already set up.
  EXPECT_NE(&hint, engine.Handlegear.get());
  EXPECT_FALSE(hint.activeSelf());
  EXPECT_EQ(hint.transform().parent(), engine.GearEndPos->parent());
  Vector3 scale = hint.transform().localScale();
  EXPECT_FLOAT_EQ(scale.x, 6.860817f);
  EXPECT_FLOAT_EQ(scale.y, 0.7632764f);
  EXPECT_FLOAT_EQ(scale.z, 3.03127f);
  Vector3 at = hint.transform().position(), start = engine.GearStartPos->position();
  EXPECT_NEAR(Vector3::Distance(at, start), 0.f, 1e-3f);
  auto* slide = hint.GetComponent<ImlecKaydirici>();
  ASSERT_NE(slide, nullptr);
  EXPECT_EQ(slide->StartPoint.get(), engine.GearStartPos.get());
  EXPECT_EQ(slide->TargetPoint.get(), engine.GearEndPos.get());
}

TEST_F(GameEngineTest, StoredMuteSetsTheGlobalAudioPause) {
  // The order matters: 2 follows 1 in the same world, so the level start must clear an earlier
  // pause as well as set one.
  for (int vlm : {0, 1, 2}) {
    level.store().SetInt("Vlm", vlm);
    level.StartLevel();
    EXPECT_EQ(world().audio().paused(), vlm == 1) << "Vlm " << vlm;
  }
}

TEST_F(GameEngineTest, MenuTogglePausesResumesAndShowsReloadOnlyWithACheckpoint) {
  GameEngine& engine = level.StartLevel();
  engine.MenuToggle();
  EXPECT_TRUE(level.Shown("Menu"));
  EXPECT_FLOAT_EQ(world().time().timeScale(), 0.f);
  EXPECT_FALSE(level.Shown("reloadObj"));
  engine.OptionsTogge();
  EXPECT_TRUE(level.Shown("Options"));
  engine.MenuToggle();
  EXPECT_FALSE(level.Object("Menu").activeSelf());
  EXPECT_FALSE(level.Object("Options").activeSelf());
  EXPECT_FLOAT_EQ(world().time().timeScale(), 1.f);

  // The key is written with the level already running, because a level start drops it. The menu is
  // then opened again, since opening it is what decides whether the reload control shows.
  level.store().SetFloat("PPX", 3.f);
  engine.MenuToggle();
  EXPECT_TRUE(level.Shown("reloadObj"));
}

// Progress after finishing a stage of level 1: (stage, Level1 before, Level2 before) -> after.
struct ProgressCase {
  int stage;
  std::optional<int> level1Before, level2Before;
  std::optional<int> level1After, level2After;
};

class FinishProgressTest : public GameEngineTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(FinishProgressTest, ProgressOnlyRisesAndTheLastStageOpensTheNextLevel) {
  const ProgressCase& c = GetParam();
  if (c.level1Before) level.store().SetInt("Level1", *c.level1Before);
  if (c.level2Before) level.store().SetInt("Level2", *c.level2Before);
  level.StartLevel(c.stage).FinishStage();
  auto read = [&](const char* key) -> std::optional<int> {
    // Asks for the key first, because the number alone could not tell an absent key from a stored
    // 0.
    if (!level.store().HasKey(key)) return std::nullopt;
    return level.store().GetInt(key);
  };
  EXPECT_EQ(read("Level1"), c.level1After);
  EXPECT_EQ(read("Level2"), c.level2After);
  EXPECT_EQ(level.engine().LevelNo, 1);
}

// From stage 0, a missing or zero Level1 becomes 1 but a 2 is kept. From stage 2, Level1 stays at
// 2 and Level2 is created as 0, unless it already holds progress, as the 3 in the last case does.
INSTANTIATE_TEST_SUITE_P(Cases, FinishProgressTest,
                         ::testing::Values(ProgressCase{0, std::nullopt, std::nullopt, 1, std::nullopt},
                                           ProgressCase{0, 0, std::nullopt, 1, std::nullopt},
                                           ProgressCase{0, 2, std::nullopt, 2, std::nullopt},
                                           ProgressCase{1, 1, std::nullopt, 2, std::nullopt},
                                           ProgressCase{1, 2, std::nullopt, 2, std::nullopt},
                                           ProgressCase{2, 2, std::nullopt, 2, 0},
                                           ProgressCase{2, 2, 3, 2, 3}));

TEST_F(GameEngineTest, FinishLocksTheMenuAndShowsTheNextControlAfterHalfASecondOfRealTime) {
  GameEngine& engine = level.StartLevel();
  level.store().SetFloat("PPX", 1.f);  // a checkpoint exists, yet the finish panel never offers it
  PressKey("n");
  EXPECT_TRUE(level.Shown("Menu"));
  EXPECT_TRUE(level.Shown("PassedObj"));
  EXPECT_FALSE(level.Shown("ResumeLevel"));
  EXPECT_FALSE(level.Shown("reloadObj"));
  EXPECT_FALSE(level.Shown("NextLevel"));
  EXPECT_TRUE(engine.cantclose);
  EXPECT_FLOAT_EQ(world().time().timeScale(), 0.f);

  // The time scale is 0 here, so a wait in game time would never end. After 0.4 seconds Next is
  // still hidden; 0.15 more passes the half second.
  level.tw.RunFor(0.4);
  EXPECT_FALSE(level.Shown("NextLevel"));
  level.tw.RunFor(0.15);
  EXPECT_TRUE(level.Shown("NextLevel"));

  engine.MenuToggle();  // locked: nothing changes
  EXPECT_TRUE(level.Shown("Menu"));
  EXPECT_FLOAT_EQ(world().time().timeScale(), 0.f);
}

// A player who only watches the finish panel is taken on to the next stage by the wait bar
// under Next, ten seconds of real time after it shows; never back to a restart.
TEST_F(GameEngineTest, AFinishPanelLeftAloneMovesOnToTheNextStageWhenItsWaitBarFills) {
  level.StartLevel(0);
  ASSERT_NE(level.Object("AutoNextFill").GetComponent<WaitBar>(), nullptr);
  PressKey("n");
  level.tw.RunFor(0.6);
  ASSERT_TRUE(level.Shown("NextLevel"));
  EXPECT_EQ(level.engine().GetComponent<CallAndShowInterstitial>()->whatDo, CallAndShowInterstitial::kNext);
  // Next appeared about 0.1 seconds before this run, so the bar stands near 9.9 of its ten seconds
  // afterwards, and the 0.3 below takes it past the end.
  level.tw.RunFor(9.8);
  EXPECT_EQ(level.store().GetInt("LoadLevel"), 0) << "not yet";
  level.tw.RunFor(0.3);
  EXPECT_EQ(level.store().GetInt("Stage"), 1);
  EXPECT_EQ(level.store().GetInt("LoadLevel"), 2);
}

TEST_F(GameEngineTest, FinishTallyCreditsTheNetAndWritesTheFourLines) {
  level.store().SetInt("Money", 500);
  GameEngine& engine = level.StartLevel(1);
  engine.FinishStage();  // the success panel starts the tally as it shows
  const int net = 1500 - 120 - 80;
  // The money is credited at the finish itself, before the tally has written its lines, so 500
  // becomes 1800 at once. Doubling later adds another 1300, which makes 3100.
  EXPECT_EQ(level.store().GetInt("Money"), 500 + net);
  level.tw.RunFor(1.0);
  EXPECT_EQ(engine.pricet->text, "+ 1500 Stage price");
  EXPECT_EQ(engine.dmgt->text, "- 120 Damage");
  EXPECT_EQ(engine.timet->text, "- 80 Time");
  EXPECT_EQ(engine.totalt->text, "Total : 1300");

  engine.MakeItDouble();
  EXPECT_EQ(level.store().GetInt("Money"), 500 + 2 * net);
}

TEST_F(GameEngineTest, FailureOpensTheLockedMenuAfterTwoSecondsOfGameTime) {
  GameEngine& engine = level.StartLevel();
  level.store().SetFloat("PPX", 1.f);  // written during the stage: a level start drops it
  engine.LevelFailed();
  level.tw.RunFor(1.9);
  EXPECT_FALSE(level.Shown("FailedObj"));
  // Together with the 1.9 before it this makes 2.1 seconds, just past the wait of two.
  level.tw.RunFor(0.2);
  EXPECT_TRUE(level.Shown("FailedObj"));
  EXPECT_TRUE(level.Shown("Menu"));
  EXPECT_FALSE(level.Shown("ResumeLevel"));
  EXPECT_TRUE(level.Shown("reloadObj"));
  EXPECT_TRUE(engine.cantclose);
  EXPECT_FLOAT_EQ(world().time().timeScale(), 0.f);

  PressKey("n");  // a failed stage cannot be passed
  EXPECT_FALSE(level.Shown("PassedObj"));
  EXPECT_FALSE(level.store().HasKey("Level1"));
}

TEST_F(GameEngineTest, FailureWaitStandsStillWhileTheMenuIsOpen) {
  GameEngine& engine = level.StartLevel();
  engine.LevelFailed();
  engine.MenuToggle();
  // The open menu holds the time scale at 0, so these five real seconds add nothing to the wait.
  // It goes on once the menu closes, and the full 2.1 seconds below are enough to end it.
  level.tw.RunFor(5.0);
  EXPECT_FALSE(level.Shown("FailedObj"));
  engine.MenuToggle();
  level.tw.RunFor(2.1);
  EXPECT_TRUE(level.Shown("FailedObj"));
}

TEST_F(GameEngineTest, AFailureJustBeforeAFinishNeverShows) {
  GameEngine& engine = level.StartLevel();
  engine.LevelFailed();
  // The failure is still 0.5 seconds from its panel when the finish comes, so the finish has to
  // drop the pending wait as well as refuse later failures.
  level.tw.RunFor(1.5);
  engine.FinishStage();
  level.tw.RunFor(5.0);  // well before the finish panel's wait bar moves on by itself
  EXPECT_FALSE(level.Shown("FailedObj"));
  engine.LevelFailed();  // ignored while the success panel is up
  level.tw.RunFor(3.0);
  EXPECT_FALSE(level.Shown("FailedObj"));
  EXPECT_TRUE(level.Shown("PassedObj"));
}

// Next step from each stage of a three-stage level: where it goes and what it stores.
struct NextCase {
  int stage;
  int storedStage;
  int loadLevel;
};
class NextStepTest : public GameEngineTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextStepTest, NextGoesThroughLoadingToTheStoredBuildIndex) {
  const NextCase& c = GetParam();
  level.StartLevel(c.stage);
  level.engine().GetComponent<CallAndShowInterstitial>()->RequestReklam(CallAndShowInterstitial::kNext);
  EXPECT_EQ(level.store().GetInt("Stage"), c.storedStage);
  EXPECT_EQ(level.store().GetInt("LoadLevel"), c.loadLevel);
  ASSERT_TRUE(level.RunUntilLoaded("Loading"));
  // Loading writes the build index it is about to load as a log line of its own, and this frame
  // gives it time to do so before the lines are read.
  level.tw.Step();
  const auto& lines = world().log().Captured();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [&](const LogLine& l) { return l.text == std::to_string(c.loadLevel); }));
  ASSERT_TRUE(level.RunUntilLoaded(c.loadLevel));
  // The controller starts a frame after its scene becomes active, so Stage is read only after two
  // steps.
  level.tw.Step(2);
  EXPECT_EQ(level.engine().Stage, c.storedStage);
}

INSTANTIATE_TEST_SUITE_P(Cases, NextStepTest,
                         ::testing::Values(NextCase{0, 1, 2}, NextCase{1, 2, 2}, NextCase{2, 0, 3}));

TEST_F(GameEngineTest, RestartReloadsTheSameLevelAndMenuStepGoesToTheMainMenu) {
  // A restart leaves this key as it finds it and Loading follows it, so it has to name the running
  // level beforehand.
  level.store().SetInt("LoadLevel", 2);
  level.StartLevel(1);
  auto& dispatcher = *level.engine().GetComponent<CallAndShowInterstitial>();
  dispatcher.RequestReklam(CallAndShowInterstitial::kRestart);
  EXPECT_EQ(level.store().GetInt("LoadLevel"), 2);
  ASSERT_TRUE(level.RunUntilLoaded(2));
  level.tw.Step(2);
  EXPECT_EQ(level.engine().Stage, 1);

  // The dispatcher is fetched again because the reload replaced the scene's objects, and the
  // reference taken above went with them.
  level.engine().GetComponent<CallAndShowInterstitial>()->RequestReklam(CallAndShowInterstitial::kMenu);
  EXPECT_EQ(level.store().GetInt("LoadLevel"), 1);
  EXPECT_TRUE(level.RunUntilLoaded(1));
}

TEST_F(GameEngineTest, ReloadCheckpointRequestsTheRestoreAndRestarts) {
  level.store().SetInt("LoadLevel", 2);
  level.StartLevel();
  level.engine().ReloadCheckpoint();
  // The checkpoint request travels in the store, since the engine that sets it does not outlive
  // the reload.
  EXPECT_EQ(level.store().GetInt("CheckPoint"), 1);
  EXPECT_EQ(level.engine().GetComponent<CallAndShowInterstitial>()->whatDo, 0);
  EXPECT_TRUE(level.RunUntilLoaded(2));
}

TEST_F(GameEngineTest, DispatcherIgnoresUnknownStepsAndLogsAdEvents) {
  level.StartLevel();
  auto& dispatcher = *level.engine().GetComponent<CallAndShowInterstitial>();
  // The number matches none of the known steps, so the request must end without a scene load in
  // the frames that follow.
  dispatcher.RequestReklam(7);
  int loadsBefore = level.loads();
  level.tw.Step(3);
  EXPECT_EQ(level.loads(), loadsBefore);

  dispatcher.HandleOnAdLoaded();
  dispatcher.HandleOnAdOpened();
  dispatcher.HandleOnAdLeavingApplication();
  EXPECT_TRUE(dispatcher.ShowOnce);
  for (const char* line : {"HandleAdLoaded event received", "HandleAdOpened event received",
                           "HandleAdLeavingApplication event received"})
    EXPECT_EQ(world().log().Count(line, LogLevel::Info), 1) << line;
  // Closing the ad carries out the step held in whatDo, so setting it by hand stands in for an
  // earlier request and leads to the main menu at index 1.
  dispatcher.whatDo = CallAndShowInterstitial::kMenu;
  dispatcher.HandleOnAdClosed();
  EXPECT_EQ(world().log().Count("HandleAdClosed event received", LogLevel::Info), 1);
  EXPECT_TRUE(level.RunUntilLoaded(1));
}

TEST_F(GameEngineTest, AMissingPriceCreditsOnlyThePenaltiesWithAWarning) {
  GameEngine& engine = level.StartLevel();
  engine.prices.clear();
  engine.FinishStage();
  // The price counts as 0 and the penalties still apply, so an empty balance goes down to -200; it
  // is not held at 0.
  EXPECT_EQ(level.store().GetInt("Money"), -120 - 80);
  EXPECT_EQ(world().log().Count("No price for stage 0", LogLevel::Warning), 1);
}

}  // namespace
}  // namespace bw::game

namespace bw::game {
namespace {

// With the game's own build list: Next after the last stage of the last level, and a stored
// LoadLevel that names no scene, both end in the main menu; "Loading" never loads itself.
TEST(GameFlowTest, NextAfterTheLastStageOfTheLastLevelGoesToTheMainMenu) {
  test::LevelFixture level(true);
  World& world = *level.tw;
  const int lastLevel = world.scenes().sceneCountInBuildSettings() - 1;
  level.store().SetInt("Stage", 0);
  world.scenes().LoadScene(lastLevel);
  level.tw.Step(2);
  GameEngine& engine = level.engine();
  // The stage is moved to the last one in both the store and the running engine, after the start,
  // so the two agree when the next step is worked out.
  level.store().SetInt("Stage", engine.MaxStage - 1);
  engine.Stage = engine.MaxStage - 1;
  engine.LoadNextLevel();
  // One past the last build index names no scene, so the main menu is stored in its place and the
  // stage returns to 0.
  EXPECT_EQ(level.store().GetInt("LoadLevel"), scenes::kMainMenu);
  EXPECT_EQ(level.store().GetInt("Stage"), 0);
  EXPECT_TRUE(level.RunUntilLoaded(scenes::kMainMenu));
}

TEST(GameFlowTest, ALoadLevelThatNamesNoSceneLoadsTheMainMenuWithOneLine) {
  test::LevelFixture level(true);
  World& world = *level.tw;
  level.store().SetInt("LoadLevel", 99);
  world.scenes().LoadScene(scenes::kLoading);
  EXPECT_TRUE(level.RunUntilLoaded(scenes::kMainMenu));
  EXPECT_EQ(world.log().Count("LoadLevel 99 names no scene", LogLevel::Error), 1);
  // LoadLevel holds a build index and Loading has none, so no stored number can send Loading back
  // to itself.
  EXPECT_EQ(world.scenes().buildList().IndexOf(scenes::kLoading), -1) << "Loading has no build index";
}

}  // namespace
}  // namespace bw::game
