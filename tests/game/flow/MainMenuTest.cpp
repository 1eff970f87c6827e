/*
 * Runs the main menu in a test world and judges it by what a player would notice: store keys,
 * pressable buttons, texts shown and scenes loaded. Most tests write the store first and then call
 * Open, because the menu reads its settings and progress as it starts. Stage buttons get their
 * Button when they first show, so a test opens the page or the overview before asking about one.
 * Several tests go on from a button into a level, and the table-driven ones wipe the store and
 * open the menu again for every case. The quality pick and the check of the game's own data need
 * no open menu and do without the fixture.
 */
#include "game/flow/MainMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Input.h"
#include "engine/platform/Store.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/OnCanvas.h"
#include "game/common/SceneNames.h"
#include "game/flow/GameEngine.h"
#include "game/flow/LevelButton.h"
#include "game/flow/ProgressReset.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/TestAssets.h"

namespace bw::game {
namespace {

// The game's main menu in a test world (level 1 is the flat test level), opened on the store
// the test has written.
class MainMenuTest : public ::testing::Test {
 public:
  // May be called several times in one test; each call loads the scene again and the menu starts
  // over from the store as it then stands.
  MainMenu& Open() {
    world().scenes().LoadScene(scenes::kMainMenu);
    level.tw.Step(3);  // activation, Start, a frame for the level buttons' first look
    return menu();
  }
  World& world() { return *level.tw; }
  Store& store() { return level.store(); }
  // Looked up on every call because a scene load replaces the menu; a reference must not be kept
  // across Open. The menu scene has to be loaded, as the result is dereferenced without a check.
  MainMenu& menu() { return *OnCanvas<MainMenu>(world()); }

  // A stage button by where it sits: "StagePages" (one page per level) or "StageOverview".
  LevelButton& StageButton(const char* view, int lvl, int stage) {
    // Level 1, stage 2 on the pages gives "StagePages/1/Buttons/2". Levels count from 1 and stages
    // from 0.
    const std::string path = std::string(view) + "/" + std::to_string(lvl) + "/Buttons/" + std::to_string(stage);
    Transform* at = menu().StageMain->transform().Find(path);
    // GoogleTest reports a thrown exception as a failure of this test and goes on with the next,
    // where a null pointer would bring down the whole run.
    if (!at) throw std::runtime_error("no stage button " + path);
    return *at->gameObject().GetComponent<LevelButton>();
  }
  // Buttons start, and make their Button, once they first show.
  bool Pressable(const char* view, int lvl, int stage) {
    const LevelButton& b = StageButton(view, lvl, stage);
    if (!b.button) throw std::runtime_error("the stage button has not shown yet");
    return b.button->interactable;
  }
  // The level select open on the view that shows every level at once.
  void ShowOverview() {
    // NewGame opens the level select on its pages and ChangeStage swaps to the overview; the frame
    // after that lets the overview's buttons start.
    menu().NewGame();
    menu().ChangeStage();
    level.tw.Step();
  }
  // The release gets its own frame, so that a second call with the same key counts as a new press.
  // Answering "x" with "x" depends on it.
  void PressKey(const char* key) {
    world().input().QueueKeyDown(key);
    level.tw.Step();
    world().input().QueueKeyUp(key);
    level.tw.Step();
  }
  void Press(const std::string& name) {
    level.Object(name).GetComponent<Button>()->Press();
    level.tw.Step();
  }

  // GoogleTest builds a new fixture for every TEST_F, so tests do not share a store. Cases looped
  // inside one test do, which is why those loops begin with DeleteAll.
  test::LevelFixture level;
};

// The first two figures are added up: 2048 + 1024 gives the 3072 MB of the first case. The upper
// limits belong to the lower pick, so 5000 gives 2 and 5001 gives 3. Processors tip the balance at
// 1536 MB, where four give 1 and two give 0, but sixteen do not lift 1000 MB above 0.
TEST(MainMenuQuality, APickFromTheDevicesMemoryAndProcessors) {
  struct Case {
    const char* name;
    DeviceFigures device;
    int quality;
  } cases[] = {
      {"3072 MB in all", {2048, 1024, 2}, 1},
      {"1536 MB and 4 processors", {1536, 0, 4}, 1},
      {"1536 MB and 2 processors", {1536, 0, 2}, 0},
      {"exactly 5000 MB", {4000, 1000, 8}, 2},
      {"5001 MB", {5001, 0, 1}, 3},
      {"1000 MB, many processors", {1000, 0, 16}, 0},
      {"4001 MB", {4001, 0, 1}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(MainMenu::QualityFor(c.device), c.quality) << c.name;
}

// Each view of the level select has a button for every stage of every level, once each.
TEST(MainMenuData, TheLevelSelectOffersEveryStageOfEveryLevel) {
  test::TestWorld tw;
  tw->scenes().SetBuildList(test::UseGameData(*tw));
  std::map<int, std::vector<int>> stages;  // level -> its stage numbers, 0..MaxStage-1
  // The build list holds other scenes ahead of the levels, so the loop starts at the first level's
  // index and turns each index into a level number for the map.
  for (int index = scenes::kFirstLevel; index < tw->scenes().sceneCountInBuildSettings(); ++index) {
    std::string failure;
    auto scene = tw->scenes().BuildDetached(tw->scenes().buildList().NameOf(index), failure);
    ASSERT_TRUE(scene) << failure;
    // The stage count is read from the level itself, so a stage added there without a button in
    // both views fails this test.
    const int maxStage = scene->Find("Canvas", true)->GetComponent<GameEngine>()->MaxStage;
    for (int s = 0; s < maxStage; ++s) stages[scenes::LevelOfBuildIndex(index)].push_back(s);
  }
  std::string failure;
  auto menuScene = tw->scenes().BuildDetached(tw->scenes().buildList().NameOf(scenes::kMainMenu), failure);
  ASSERT_TRUE(menuScene) << failure;
  const MainMenu& menu = *menuScene->Find("Canvas", true)->GetComponent<MainMenu>();
  // Child 0 of StageMain holds the pages and child 1 the overview; both must offer the full set.
  for (int view = 0; view < 2; ++view) {
    std::map<int, std::vector<int>> offered;
    for (const LevelButton* b :
         menu.StageMain->transform().GetChild(view)->gameObject().GetComponentsInChildren<LevelButton>(true)) {
      const std::optional<StageAddress> at = LevelButton::AddressOf(b->gameObject());
      ASSERT_TRUE(at) << b->name();
      offered[at->level].push_back(at->stage);
    }
    // Sorting makes the buttons' order irrelevant but keeps duplicates: a stage offered twice
    // gives 0, 1, 1 and does not equal 0, 1.
    for (auto& [lvl, list] : offered) std::sort(list.begin(), list.end());
    EXPECT_EQ(offered, stages) << "view " << view;
  }
}

TEST_F(MainMenuTest, AFirstRunWritesTheDefaultsAndAppliesTheQualityTheDevicePicks) {
  // 2048 + 1024 MB with two processors picks quality 1. The level is set to 3 first, so that
  // reading 1 afterwards shows the pick was applied as well as stored.
  DeviceInfo::Of(world()).Override({2048, 1024, 2});
  QualitySettings::Of(world()).SetLevel(3);
  // Stands for arriving from a stopped game; the menu has to set time running again.
  world().time().SetTimeScale(0.f);
  Open();
  // Most defaults are 0, so the fallback of -1 is what proves that a key was really written.
  EXPECT_EQ(store().GetInt("Level1", -1), 0);
  EXPECT_EQ(store().GetInt("Vbr", -1), 1);
  EXPECT_EQ(store().GetInt("Vlm", -1), 0);
  EXPECT_EQ(store().GetInt("Steer", -1), 0);
  EXPECT_FLOAT_EQ(store().GetFloat("Sens"), 0.5f);
  EXPECT_EQ(store().GetInt("Qlty", -1), 1);
  EXPECT_EQ(QualitySettings::Of(world()).level(), 1);
  EXPECT_FLOAT_EQ(world().time().timeScale(), 1.f);
  EXPECT_FALSE(level.Shown("devamBut")) << "nothing to continue";
  ShowOverview();
  // "Level1" at 0 opens stage 0 and no further, while level 2 has no key yet and is locked
  // altogether.
  EXPECT_TRUE(Pressable("StageOverview", 1, 0));
  EXPECT_FALSE(Pressable("StageOverview", 1, 1));
  EXPECT_FALSE(Pressable("StageOverview", 2, 0));
}

// Without "Level1" the menu takes this for a first run, even though a quality is stored. The
// stored 3 and the active 0 differ, so applying the value would show.
TEST_F(MainMenuTest, AFirstRunKeepsAStoredQualityWithoutApplyingIt) {
  store().SetInt("Qlty", 3);
  QualitySettings::Of(world()).SetLevel(0);
  Open();
  EXPECT_EQ(store().GetInt("Qlty"), 3);
  EXPECT_EQ(QualitySettings::Of(world()).level(), 0);
}

TEST_F(MainMenuTest, LaterStartsApplyTheStoredQualityAndSound) {
  for (int vlm : {0, 1, 2}) {
    // This key is what makes it a later start, on which the stored quality is applied instead of
    // defaults being written.
    store().SetInt("Level1", 0);
    store().SetInt("Qlty", 0);
    store().SetInt("Vlm", vlm);
    QualitySettings::Of(world()).SetLevel(3);
    // All three values run in the same world, so the turn with 2 also has to lift the pause that
    // the turn with 1 left behind.
    Open();
    EXPECT_EQ(QualitySettings::Of(world()).level(), 0) << "Vlm " << vlm;
    EXPECT_EQ(world().audio().paused(), vlm == 1) << "Vlm " << vlm;
  }
}

// Progress opens the stages of its level up to its value, in both views; a level without its
// key is locked, and opens when the buttons show again once it has one.
TEST_F(MainMenuTest, StageButtonsOpenAsFarAsTheirLevelsProgress) {
  store().SetInt("Level1", 2);
  Open();
  menu().NewGame();  // each page's buttons start once it shows
  level.tw.Step();
  // Turning to level 2's page and back gives its buttons the one showing they need before
  // Pressable can look at them.
  menu().NexStage(1);
  level.tw.Step();
  menu().NexStage(-1);
  menu().ChangeStage();
  level.tw.Step();
  for (const char* view : {"StagePages", "StageOverview"}) {
    // A value of 2 opens stages 0, 1 and 2: the number names the highest open stage, not how many
    // are open.
    for (int s = 0; s < 7; ++s) EXPECT_EQ(Pressable(view, 1, s), s <= 2) << view << " stage " << s;
    for (int s = 0; s < 7; ++s) EXPECT_FALSE(Pressable(view, 2, s)) << view << " level 2 stage " << s;
  }
  // A locked stage shows its padlock.
  auto padlock = [&](int lvl, int s) {
    return StageButton("StageOverview", lvl, s).transform().Find("Lock")->gameObject().activeSelf();
  };
  EXPECT_FALSE(padlock(1, 2));
  EXPECT_TRUE(padlock(1, 3));
  EXPECT_TRUE(padlock(2, 0));
  store().SetInt("Level2", 0);
  menu().ChangeStage();
  // ChangeStage goes back to the pages and this call shows level 2's page again. Its buttons read
  // the store as they show, so the new key counts at once, with no frame in between.
  menu().NexStage(1);
  EXPECT_TRUE(Pressable("StagePages", 2, 0));
  EXPECT_FALSE(Pressable("StagePages", 2, 1));
}

TEST_F(MainMenuTest, AStageButtonOpensItsStageThroughLoadingAndALockedOneDoesNothing) {
  store().SetInt("Level1", 1);
  Open();
  menu().NewGame();
  level.tw.Step();
  StageButton("StagePages", 1, 2).button->Press();
  level.tw.Step();
  EXPECT_FALSE(store().HasKey("LoadLevel")) << "stage 2 is locked";
  StageButton("StagePages", 1, 1).button->Press();
  // "LoadLevel" holds a build index rather than a level number, and level 1 has index 2. The press
  // writes it at once, so no step is needed before the check.
  EXPECT_EQ(store().GetInt("LoadLevel"), 2);
  EXPECT_EQ(store().GetInt("Stage"), 1);
  // The loading scene comes in between, so the test waits for it and then for the level.
  EXPECT_TRUE(level.RunUntilLoaded(scenes::kLoading));
  EXPECT_TRUE(level.RunUntilLoaded(scenes::BuildIndexOfLevel(1)));
  EXPECT_EQ(level.engine().Stage, 1);
}

TEST_F(MainMenuTest, PagesTurnBothWaysRoundAndTheViewsSwap) {
  Open();
  MainMenu& m = menu();
  ASSERT_EQ(m.Stages.size(), 3u);
  // Looks at activeInHierarchy rather than a page's own switch, so a page also counts as hidden
  // when the level select around it is closed.
  auto shownPages = [&] {
    std::vector<int> shown;
    for (size_t i = 0; i < m.Stages.size(); ++i)
      if (m.Stages[i]->activeInHierarchy()) shown.push_back(static_cast<int>(i));
    return shown;
  };
  m.NewGame();
  EXPECT_EQ(shownPages(), std::vector<int>{0});
  // With three pages the index wraps: one back from 0 is 2, and one on from 2 is 0.
  m.NexStage(-1);
  EXPECT_EQ(shownPages(), std::vector<int>{2}) << "back from the first page to the last";
  m.NexStage(1);
  EXPECT_EQ(shownPages(), std::vector<int>{0}) << "on from the last page to the first";
  m.NexStage(1);
  EXPECT_EQ(shownPages(), std::vector<int>{1});

  GameObject& pages = m.StageMain->transform().GetChild(0)->gameObject();
  GameObject& overview = m.StageMain->transform().GetChild(1)->gameObject();
  EXPECT_TRUE(pages.activeSelf());
  EXPECT_FALSE(overview.activeSelf());
  m.ChangeStage();
  EXPECT_FALSE(pages.activeSelf());
  EXPECT_TRUE(overview.activeSelf());
  m.ChangeStage();
  EXPECT_TRUE(pages.activeSelf());
  EXPECT_FALSE(overview.activeSelf());

  m.CloseStages();
  EXPECT_TRUE(shownPages().empty());
  EXPECT_FALSE(m.StageMain->activeSelf());
}

// The money and, per level, the stages done: "Level" + n holding s means s done, and the next
// level's key means all of them, once the level has reached its last stage (a lesson may open
// the next level earlier).
TEST_F(MainMenuTest, TheMenuShowsTheMoneyAndTheStagesDoneInEachLevel) {
  // With "Level1" at 6 and "Level2" present, all seven stages are done, 7 / 7. At 4 the same
  // "Level2" key leaves 4 / 7, since stage 6 has not been reached. "Level4" plays that part for
  // level 3, though no such level is listed. A negative balance is shown as it is.
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, int>> keys;
    const char* money;
    std::vector<const char*> done;  // levels 1, 2, 3
  } cases[] = {
      {"a first run", {}, "0", {"0 / 7", "0 / 7", "0 / 6"}},
      {"part of level 1", {{"Level1", 3}, {"Money", 5400}}, "5400", {"3 / 7", "0 / 7", "0 / 6"}},
      {"level 1 done", {{"Level1", 6}, {"Level2", 0}}, "0", {"7 / 7", "0 / 7", "0 / 6"}},
      {"level 2 opened by the lesson", {{"Level1", 4}, {"Level2", 0}}, "0", {"4 / 7", "0 / 7", "0 / 6"}},
      {"the whole game",
       {{"Level1", 6}, {"Level2", 6}, {"Level3", 5}, {"Level4", 0}, {"Money", -300}},
       "-300",
       {"7 / 7", "7 / 7", "6 / 6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this a "Level2" key from one case would mark level 1 as finished in the next.
    store().DeleteAll();
    for (const auto& [key, value] : c.keys) store().SetInt(key, value);
    Open();
    EXPECT_EQ(level.Object("MoneyValue").GetComponent<Text>()->text, c.money);
    for (int l = 1; l <= 3; ++l)
      EXPECT_EQ(level.Object("Level" + std::to_string(l) + "Done").GetComponent<Text>()->text,
                c.done[static_cast<size_t>(l - 1)])
          << "level " << l;
  }
}

// Back from a level to the menu, continue reopens that level at the stage last entered.
TEST_F(MainMenuTest, ContinueReopensTheLastLevelAtTheStoredStage) {
  // Progress up to stage 2 keeps the stage entered below open, so continue can use it unchanged.
  store().SetInt("Level1", 2);
  level.StartLevel(2);
  // This test writes no "PlayedLastlevel" itself; the key that continue depends on comes from
  // starting and leaving the level.
  level.engine().ReturnToMenu();
  ASSERT_TRUE(level.RunUntilLoaded(scenes::kMainMenu));
  level.tw.Step(2);
  ASSERT_TRUE(level.Shown("devamBut"));
  Press("devamBut");
  EXPECT_EQ(store().GetInt("LoadLevel"), scenes::BuildIndexOfLevel(1));
  EXPECT_EQ(store().GetInt("Stage"), 2);
  ASSERT_TRUE(level.RunUntilLoaded(scenes::BuildIndexOfLevel(1)));
  level.tw.Step();
  EXPECT_EQ(level.engine().Stage, 2);
}

// "x" asks first; only "x" again or the panel's wipe deletes every key, and the menu starts
// afresh as on a first run.
TEST_F(MainMenuTest, TheWipeAsksFirstAndKeepsEverythingUnlessConfirmed) {
  // An answer takes the fixture as its argument, so the table can hold key presses and button
  // presses alike.
  struct Case {
    const char* name;
    std::function<void(MainMenuTest&)> answer;
    bool wiped;
  } cases[] = {
      {"x again", [](MainMenuTest& t) { t.PressKey("x"); }, true},
      {"the wipe control", [](MainMenuTest& t) { t.Press("ResetConfirm"); }, true},
      {"Escape", [](MainMenuTest& t) { t.PressKey("escape"); }, false},
      {"the keep control", [](MainMenuTest& t) { t.Press("ResetCancel"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store().DeleteAll();
    store().SetInt("Level1", 4);
    store().SetInt("Money", 5400);
    store().SetInt("Qlty", 2);
    Open();
    PressKey("x");
    ASSERT_TRUE(level.Shown("ResetPanel"));
    EXPECT_EQ(store().GetInt("Money"), 5400) << "the question alone wipes nothing";
    EXPECT_EQ(level.Object("ResetMoney").GetComponent<Text>()->text, "5400");
    EXPECT_EQ(level.Object("ResetLevel1").GetComponent<Text>()->text, "4 / 7");
    // The frames run inside the answer may already finish the reload. Counting loads from before
    // it accepts that case, where waiting for one more load would wait in vain.
    const int loads = level.loads();
    c.answer(*this);
    if (c.wiped) {
      ASSERT_TRUE(level.loads() > loads || level.RunUntilLoaded(scenes::kMainMenu));
      level.tw.Step(2);
      EXPECT_FALSE(store().HasKey("Money"));
      // A wiped store has no "Level1", so the reloaded menu goes through its first run and writes
      // the defaults.
      EXPECT_EQ(store().GetInt("Level1", -1), 0) << "the first run's defaults are back";
      EXPECT_FALSE(level.Shown("ResetPanel"));
    } else {
      // Keeping closes the question and leaves the keys alone.
      EXPECT_FALSE(level.Shown("ResetPanel"));
      EXPECT_EQ(store().GetInt("Money"), 5400);
      EXPECT_EQ(store().GetInt("Level1"), 4);
    }
  }
}

// Values a store should never hold: each is named in one warning, the menu works on, and none
// opens a stage the player has not reached.
TEST_F(MainMenuTest, OddStoredValuesAreNamedOnceAndOpenNothingUnreached) {
  using Check = std::function<void(MainMenuTest&)>;
  // Each case puts in one odd value, names part of the warning expected and checks what the menu
  // made of it. Qualities out of range go to the nearer end, 7 to 3 and -2 to 0, while the
  // fraction 2.5 counts as 0.
  struct Case {
    const char* name;
    std::function<void(Store&)> store;
    const char* line;
    Check check;
  } cases[] = {
      {"quality past the highest", [](Store& s) { s.SetInt("Qlty", 7); }, "Qlty 7 is no quality level",
       [](MainMenuTest& t) { EXPECT_EQ(QualitySettings::Of(t.world()).level(), 3); }},
      {"quality below 0", [](Store& s) { s.SetInt("Qlty", -2); }, "Qlty -2 is no quality level",
       [](MainMenuTest& t) { EXPECT_EQ(QualitySettings::Of(t.world()).level(), 0); }},
      {"quality a fraction", [](Store& s) { s.SetFloat("Qlty", 2.5f); }, "Qlty holds a fraction",
       [](MainMenuTest& t) { EXPECT_EQ(QualitySettings::Of(t.world()).level(), 0); }},
      {"a level below 0", [](Store& s) { s.SetInt("Level2", -5); }, "Level2 -5 is below 0",
       [](MainMenuTest& t) {
         // A negative value locks the level just as a missing key does, including its stage 0.
         for (int st = 0; st < 7; ++st) EXPECT_FALSE(t.Pressable("StageOverview", 2, st)) << st;
         EXPECT_EQ(t.level.Object("Level2Done").GetComponent<Text>()->text, "0 / 7");
       }},
      {"a level past its last stage", [](Store& s) { s.SetInt("Level1", 99); },
       "Level1 99 is past level 1's last stage",
       [](MainMenuTest& t) {
         // 99 is cut down to the last stage, 6, which opens all seven. Six count as done rather
         // than seven, because "Level2" is missing.
         for (int st = 0; st < 7; ++st) EXPECT_TRUE(t.Pressable("StageOverview", 1, st)) << st;
         EXPECT_EQ(t.level.Object("Level1Done").GetComponent<Text>()->text, "6 / 7");
       }},
      {"a level a fraction", [](Store& s) { s.SetFloat("Level1", 2.5f); }, "Level1 holds a fraction",
       [](MainMenuTest& t) {
         // The fraction is not rounded to 2 or 3; it counts as 0, which opens the first stage
         // alone.
         EXPECT_TRUE(t.Pressable("StageOverview", 1, 0));
         EXPECT_FALSE(t.Pressable("StageOverview", 1, 1));
       }},
      {"a stage past what is open",
       [](Store& s) {
         // "PlayedLastlevel" is a build index too: 2 means level 1, and 3 in a later case means
         // level 2.
         s.SetInt("PlayedLastlevel", 2);
         s.SetInt("Stage", 9);
       },
       "Stage 9 is not open in level 1; continue opens stage 2",
       [](MainMenuTest& t) {
         // Progress in level 1 is 2, so continue brings the stored 9 down to stage 2 and writes
         // that back when pressed.
         t.Press("devamBut");
         EXPECT_EQ(t.store().GetInt("Stage"), 2);
         EXPECT_EQ(t.store().GetInt("LoadLevel"), 2);
       }},
      {"a stage below 0",
       [](Store& s) {
         s.SetInt("PlayedLastlevel", 2);
         s.SetInt("Stage", -3);
       },
       "Stage -3 is not open in level 1",
       [](MainMenuTest& t) {
         // The lower end works the same way: -3 is raised to stage 0.
         t.Press("devamBut");
         EXPECT_EQ(t.store().GetInt("Stage"), 0);
       }},
      {"a last level that is no level", [](Store& s) { s.SetInt("PlayedLastlevel", 1); },
       "PlayedLastlevel 1 names no level", [](MainMenuTest& t) { EXPECT_FALSE(t.level.Shown("devamBut")); }},
      {"a last level still locked", [](Store& s) { s.SetInt("PlayedLastlevel", 3); },
       "PlayedLastlevel names level 2, which is locked",
       [](MainMenuTest& t) { EXPECT_FALSE(t.level.Shown("devamBut")); }},
      {"a last level a fraction", [](Store& s) { s.SetFloat("PlayedLastlevel", 2.f); },
       "PlayedLastlevel holds a fraction", [](MainMenuTest& t) { EXPECT_FALSE(t.level.Shown("devamBut")); }},
      {"a scene to load that is none", [](Store& s) { s.SetInt("LoadLevel", -4); }, "LoadLevel -4 names no scene",
       [](MainMenuTest& t) {
         // A stage button writes its own target over the bad value, so the -4 is not carried into
         // the load.
         t.StageButton("StageOverview", 1, 0).button->Press();
         EXPECT_EQ(t.store().GetInt("LoadLevel"), 2);
       }},
      {"a steering method past the last", [](Store& s) { s.SetInt("Steer", 7); },
       "Steer 7 is no steering method; the wheel is used",
       [](MainMenuTest& t) { EXPECT_EQ(t.store().GetInt("Steer", -1), 0); }},
      {"a steering method a fraction", [](Store& s) { s.SetFloat("Steer", 1.5f); },
       "Steer holds a fraction; the wheel is used",
       [](MainMenuTest& t) { EXPECT_EQ(t.store().GetInt("Steer", -1), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store().DeleteAll();
    // Gives every case a later start with stages 0 to 2 open; the odd value goes on top and may
    // replace this one.
    store().SetInt("Level1", 2);
    c.store(store());
    // Drops the lines of earlier cases, as the counts below are meant for this menu alone.
    world().log().ClearCaptured();
    Open();
    // The overview is opened before counting because its buttons read the progress keys as well,
    // and that must not bring a second warning for the same value.
    ShowOverview();
    EXPECT_EQ(world().log().Count(c.line, LogLevel::Warning), 1);
    EXPECT_EQ(world().log().Count("", LogLevel::Warning), 1) << "one line for the one odd value";
    EXPECT_EQ(world().log().Count("", LogLevel::Error), 0);
    // Run after the counts, since a check may press buttons and load scenes. The steering checks
    // read the store and find 0, so the menu replaces the odd value there and does not merely
    // ignore it.
    c.check(*this);
  }
}

}  // namespace
}  // namespace bw::game
