/*
 * Opens the options panel inside a running level, moves its widgets and checks what reaches the
 * store, the engine's settings and the truck's settings. Tests that need stored values write them
 * before StartLevel, so that the starting level and then the panel both work from them. The
 * widgets stay locked until a short real-time wait is over: tests of the lock use Open, tests of
 * player input use OpenUnlocked. The parameterized suite sends odd stored values down the same
 * path and compares what is shown, what is logged and what remains stored.
 */
#include "game/flow/Options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Store.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/story/LangTable.h"
#include "game/story/TranslateME.h"
#include "tests/support/LevelFixture.h"
#include "vehicle/ZVC_Settings.h"

namespace bw::game {
namespace {

using vehicle::ZVC_Settings;

// Everything the store holds, to tell whether anything was written.
std::vector<std::string> StoreContents(const Store& store) {
  // An entry becomes text such as "Sens=0.300000" or "Qlty=1", so a value that changes type shows
  // up as well as one that changes size. Floats carry six decimals, and a smaller change would go
  // unseen. Two results compare equal only if All() lists the entries in the same order both
  // times.
  std::vector<std::string> out;
  for (const Store::Entry& e : store.All())
    out.push_back(e.key + "=" + (e.isFloat ? std::to_string(e.floatValue) : std::to_string(e.intValue)));
  return out;
}

// Level 1's menu over flat ground with the game's own truck and main camera; the options panel
// is opened as the player does, from the paused level's menu.
class OptionsTest : public ::testing::Test {
 protected:
  test::LevelFixture level{test::LevelFixture::GameTruck{}};

  World& world() { return *level.tw; }
  Store& store() { return level.store(); }
  // The component is dereferenced unchecked, so the level must hold an "Options" object that
  // carries it.
  Options& panel() { return *level.Object("Options").GetComponent<Options>(); }
  ZVC_Settings& settings() { return ZVC_Settings::Instance(world()); }

  Options& Open() {
    GameEngine& engine = level.engine();
    engine.MenuToggle();  // pauses the level
    engine.OptionsTogge();
    return panel();
  }
  // Past the panel's real-time wait; game time stands still while the menu is open.
  Options& OpenUnlocked() {
    Options& options = Open();
    // The 0.05 s must be longer than the panel's wait. With the time scale at 0, a wait counted in
    // game time would never end here.
    level.tw.RunFor(0.05);
    return options;
  }
  // True only when all three lists and every steering toggle accept input. The sensitivity slider
  // is not looked at, and a false result means at least one widget is locked, not that all of them
  // are.
  static bool Unlocked(const Options& o) {
    bool all = o.quality->interactable && o.volume->interactable && o.vibration->interactable;
    for (const Ref<Toggle>& t : o.Methods) all = all && t->interactable;
    return all;
  }
  // Each toggle adds 0 or 1. A count of 1 next to a check that one given toggle is on proves that
  // the others are off.
  int TogglesOn(const Options& o) {
    int on = 0;
    for (const Ref<Toggle>& t : o.Methods) on += t->isOn();
    return on;
  }
};

// Four of the stored values must show as they are, while the quality list must follow the engine.
// The test then waits out the lock to prove that neither filling the widgets nor unlocking them
// counts as a change by the player.
TEST_F(OptionsTest, SetUpShowsTheStoreWritesNothingAndUnlocksAfterARealWaitInAPausedLevel) {
  store().SetFloat("Sens", 0.3f);
  store().SetInt("Qlty", 1);
  store().SetInt("Vlm", 1);
  store().SetInt("Vbr", 1);
  store().SetInt("Steer", 2);
  level.StartLevel();
  // The list shows the engine's level, which differs from the stored one here: set-up applying
  // the list would write 3 and move the camera's far clip off this mark.
  QualitySettings::Of(world()).SetLevel(3);
  Camera* camera = Camera::main(world());
  ASSERT_NE(camera, nullptr);
  camera->farClipPlane = 123.f;
  // Taken after the level has started and just before the panel opens, so only writes made from
  // here on can make the later comparison fail.
  const auto before = StoreContents(store());

  Options& o = Open();
  EXPECT_FLOAT_EQ(world().time().timeScale(), 0.f);
  EXPECT_FLOAT_EQ(o.sens->value(), 0.3f);
  EXPECT_EQ(o.quality->value(), 3);
  EXPECT_EQ(o.volume->value(), 1);
  EXPECT_EQ(o.vibration->value(), 1);
  EXPECT_TRUE(o.Methods[2]->isOn());
  EXPECT_EQ(TogglesOn(o), 1);
  // No time has run since the panel opened, so the wait cannot be over yet.
  EXPECT_FALSE(Unlocked(o));

  level.tw.RunFor(0.05);
  EXPECT_TRUE(Unlocked(o));
  EXPECT_EQ(StoreContents(store()), before);
  EXPECT_EQ(QualitySettings::Of(world()).level(), 3);
  EXPECT_EQ(camera->farClipPlane, 123.f);

  // Shown again later, the panel keeps what it shows rather than reading the store again.
  o.Close();
  // Changed behind the panel's back: a second read of the store would turn the list from 1 to 0.
  store().SetInt("Vbr", 0);
  level.engine().OptionsTogge();
  EXPECT_EQ(o.vibration->value(), 1);
}

// Closing cuts the wait short. The 0.05 s that would unlock an open panel must leave a closed one
// locked, and showing it again must start a new wait instead of leaving the widgets locked for
// good.
TEST_F(OptionsTest, ClosedBeforeItsWaitThePanelUnlocksWhenShownAgain) {
  level.StartLevel();
  Options& o = Open();
  o.Close();
  level.tw.RunFor(0.05);
  EXPECT_FALSE(Unlocked(o));
  level.engine().OptionsTogge();
  level.tw.RunFor(0.05);
  EXPECT_TRUE(Unlocked(o));
}

// The two lists run opposite ways: sound has On at entry 0 and Off at entry 1, vibration has Off
// at 0 and On at 1. A stored Vlm of 1 therefore means silence, while a Vbr of 1 means vibration.
TEST_F(OptionsTest, SoundEntryOneMutesAtOnceAndEntryZeroUnmutes) {
  level.StartLevel();
  Options& o = OpenUnlocked();
  o.volume->SetValue(1);
  EXPECT_TRUE(world().audio().paused());
  EXPECT_EQ(store().GetInt("Vlm"), 1);
  o.volume->SetValue(0);
  EXPECT_FALSE(world().audio().paused());
  EXPECT_EQ(store().GetInt("Vlm"), 0);
  o.vibration->SetValue(1);
  EXPECT_EQ(store().GetInt("Vbr"), 1);
}

// SetValue changes a list from code even while it is locked, so the panel itself has to ignore the
// change. No key was stored beforehand, which lets HasKey show that neither the level's start nor
// the panel wrote one.
TEST_F(OptionsTest, LockedListsApplyAndWriteNothing) {
  level.StartLevel();
  Options& o = Open();
  const int engineLevel = QualitySettings::Of(world()).level();
  // Picks a level the engine is not at, since setting the current one would prove nothing: from 3
  // it asks for 0, from any other level for 3.
  o.quality->SetValue(engineLevel == 3 ? 0 : 3);
  o.volume->SetValue(1);
  o.vibration->SetValue(1);
  EXPECT_FALSE(world().audio().paused());
  for (const char* key : {"Qlty", "Vlm", "Vbr"}) EXPECT_FALSE(store().HasKey(key)) << key;
  EXPECT_EQ(QualitySettings::Of(world()).level(), engineLevel);
}

TEST_F(OptionsTest, QualityChangeReachesTheEngineTheStoreAndTheTruck) {
  level.StartLevel();
  Options& o = OpenUnlocked();
  Camera* camera = Camera::main(world());
  ASSERT_NE(camera, nullptr);
  // The order 0, 3, 1 makes the particle flag go true, false, true and the far clip 20, 35, 30, so
  // a value left over from the step before fails the next one.
  struct Case {
    int entry;
    float farClip;
    bool noParticles;
  } cases[] = {{0, 20, true}, {3, 35, false}, {1, 30, true}};
  for (const Case& c : cases) {
    o.quality->SetValue(c.entry);
    EXPECT_EQ(QualitySettings::Of(world()).level(), c.entry) << c.entry;
    EXPECT_EQ(store().GetInt("Qlty"), c.entry) << c.entry;
    EXPECT_EQ(camera->farClipPlane, c.farClip) << c.entry;
    EXPECT_EQ(settings().dontUseAnyParticleEffects, c.noParticles) << c.entry;
  }
}

TEST_F(OptionsTest, ASteeringToggleSwitchesTheRunningTruckAtOnceAndLeavesOneOn) {
  level.StartLevel();
  Options& o = OpenUnlocked();
  // Toggle 0 is the wheel, 1 the buttons and 2 tilt. Buttons have no flag of their own: they are
  // in use when both flags are false, so choosing them must clear whichever was set. The last case
  // presses 0 twice in a row.
  struct Case {
    int toggle;
    bool wheel, tilt;
  } cases[] = {{2, false, true}, {1, false, false}, {0, true, false}, {0, true, false}};
  for (const Case& c : cases) {
    // A press on the toggle that is already on leaves it on.
    EventSystem::ClickOn(o.Methods[static_cast<size_t>(c.toggle)]->gameObject());
    EXPECT_EQ(store().GetInt("Steer"), c.toggle);
    EXPECT_EQ(settings().useSteeringWheelForSteering, c.wheel) << c.toggle;
    EXPECT_EQ(settings().useAccelerometerForSteering, c.tilt) << c.toggle;
    EXPECT_TRUE(o.Methods[static_cast<size_t>(c.toggle)]->isOn()) << c.toggle;
    EXPECT_EQ(TogglesOn(o), 1) << c.toggle;
  }
  o.Methoder(5);  // a toggle wired to an index the panel has not got
  EXPECT_EQ(world().log().Count("no steering toggle 5", LogLevel::Error), 1);
  // Still 0 from the last press above, so the refused index was not stored.
  EXPECT_EQ(store().GetInt("Steer"), 0);
}

TEST_F(OptionsTest, SensitivityIsStoredAndSteersTheRunningTruck) {
  level.StartLevel();
  Options& o = OpenUnlocked();
  // The slider's value goes to both places unscaled: 0.8 is stored and 0.8 steers.
  o.sens->SetValue(0.8f);
  EXPECT_FLOAT_EQ(store().GetFloat("Sens"), 0.8f);
  EXPECT_FLOAT_EQ(settings().steerSensitivity, 0.8f);
}

TEST_F(OptionsTest, ListEntriesAndCaptionsComeInThePlayersLanguage) {
  // Set before the level starts, so that its texts are already looked up in German when their
  // components first run.
  SystemLanguage::Of(world()).Override("German");
  std::vector<std::string> faults;
  const LangTable german = LangTable::Load(Resources::Of(world()), "German", faults);
  // Makes sure the expected strings really are German; a table in another language would make the
  // comparisons below meaningless.
  ASSERT_EQ(german.language(), "German");
  // Turns keys into the table's strings, working on its own copy of the list. A key the table
  // lacks becomes "no string OptionsLow" and the like, so a failure names the missing key instead
  // of dereferencing null.
  auto in = [&](std::vector<std::string> keys) {
    for (std::string& key : keys) key = german.Find(key) ? *german.Find(key) : "no string " + key;
    return keys;
  };
  level.StartLevel();
  Options& o = Open();
  // Runs past the longest time a TranslateME may wait, so a caption that is still untranslated is
  // a real failure and not a matter of timing.
  level.tw.RunFor(TranslateME::kMaxWait + 0.1);
  EXPECT_EQ(o.quality->options, in({"OptionsLow", "OptionsMedium", "OptionsHigh", "OptionsUltra"}));
  EXPECT_EQ(o.volume->options, in({"OptionsOn", "OptionsOff"}));
  EXPECT_EQ(o.vibration->options, in({"OptionsOff", "OptionsOn"}));
  // The caption holds its own copy of the selected entry's text, so it has to be refreshed after
  // the entries are translated.
  EXPECT_EQ(o.quality->captionText->text, o.quality->options[static_cast<size_t>(o.quality->value())]);
  for (const char* label : {"OptionsSensLabel", "OptionsQualityLabel", "OptionsSoundLabel", "OptionsVibrationLabel",
                            "OptionsSteerLabel", "OptionsWheelLabel", "OptionsButtonsLabel", "OptionsTiltLabel"})
    EXPECT_EQ(level.Object(label).GetComponent<Text>()->text, in({label})[0]);
}

// Stored values the panel cannot show as they are: each shows as what the game acts on, says so
// in one line, and stays in the store as it was. Around the odd one: Steer 1, Sens 0.25, Qlty 2.
struct OddCase {
  // Ends up in the test's name too, so it must be unique and made of letters, digits or
  // underscores only.
  const char* name;
  // Runs after the three base values are written, so it can overwrite one, change its type or
  // delete it.
  std::function<void(Store&)> store;
  const char* line = nullptr;  // null: the panel says nothing
  LogLevel level = LogLevel::Warning;
  // From here on the defaults are what the base values show, and a case states only what its odd
  // value changes.
  int toggle = 1;
  float sens = 0.25f;
  int quality = 2;
  int volume = 0;
  int vibration = 0;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const OddCase& c, std::ostream* os) { *os << c.name; }

class OddStoredValuesTest : public OptionsTest, public ::testing::WithParamInterface<OddCase> {};

TEST_P(OddStoredValuesTest, ShowAsTheGameReadsThemWithOneLineAndStayStored) {
  const OddCase& c = GetParam();
  store().SetInt("Steer", 1);
  store().SetFloat("Sens", 0.25f);
  store().SetInt("Qlty", 2);
  c.store(store());
  level.StartLevel();
  const auto before = StoreContents(store());
  // Drops what the level logged while starting, since the truck reads the same values, and leaves
  // only the panel's own lines to count.
  world().log().ClearCaptured();

  Options& o = OpenUnlocked();
  EXPECT_TRUE(o.Methods[static_cast<size_t>(c.toggle)]->isOn());
  EXPECT_EQ(TogglesOn(o), 1);
  EXPECT_FLOAT_EQ(o.sens->value(), c.sens);
  EXPECT_EQ(o.quality->value(), c.quality);
  EXPECT_EQ(o.volume->value(), c.volume);
  EXPECT_EQ(o.vibration->value(), c.vibration);
  if (c.line) {
    EXPECT_EQ(world().log().Count(c.line, c.level), 1) << c.line;
  }
  const Log& log = world().log();
  // Counts every line from the panel at these two levels, whatever it says. Together with the
  // check above this proves that the expected line is the only one, and that a case without a line
  // leaves the log silent.
  EXPECT_EQ(log.Count("Options: ", LogLevel::Warning) + log.Count("Options: ", LogLevel::Info), c.line ? 1 : 0);
  EXPECT_EQ(StoreContents(store()), before);
}

const float kInf = std::numeric_limits<float>::infinity();

// Sens is clamped to 0..1 when it is finite, so -3 shows 0 and 9 shows 1, but infinity or a whole
// number gives the middle, 0.5. A Steer that is absent, a float or outside 0..2 shows toggle 0.
// Qlty 99 shows the last entry, 3, while a bad Vlm or Vbr shows entry 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, OddStoredValuesTest,
    ::testing::Values(
        OddCase{.name = "Steer7", .store = [](Store& s) { s.SetInt("Steer", 7); }, .line = "stored Steer 7", .toggle = 0},
        OddCase{.name = "SteerMinus1", .store = [](Store& s) { s.SetInt("Steer", -1); }, .line = "stored Steer -1",
                .toggle = 0},
        OddCase{.name = "SteerFloat", .store = [](Store& s) { s.SetFloat("Steer", 1.5f); },
                .line = "stored Steer 1.5 (a float)", .toggle = 0},
        OddCase{.name = "SteerAbsent", .store = [](Store& s) { s.DeleteKey("Steer"); },
                .line = "no steering method stored", .level = LogLevel::Info, .toggle = 0},
        OddCase{.name = "SensInfinite", .store = [](Store& s) { s.SetFloat("Sens", kInf); }, .line = "stored Sens inf",
                .sens = 0.5f},
        OddCase{.name = "SensNegative", .store = [](Store& s) { s.SetFloat("Sens", -3.f); }, .line = "stored Sens -3",
                .sens = 0.f},
        OddCase{.name = "SensHuge", .store = [](Store& s) { s.SetFloat("Sens", 9.f); }, .line = "stored Sens 9",
                .sens = 1.f},
        OddCase{.name = "SensWholeNumber", .store = [](Store& s) { s.SetInt("Sens", 1); },
                .line = "stored Sens 1 is not a float", .sens = 0.5f},
        // NaN never reaches the store: it refuses it and keeps what it had.
        OddCase{.name = "SensNaN", .store = [](Store& s) { s.SetFloat("Sens", std::nanf("")); }},
        // The truck applied it clamped, so the list shows the top level.
        OddCase{.name = "Qlty99", .store = [](Store& s) { s.SetInt("Qlty", 99); }, .line = "stored Qlty 99",
                .quality = 3},
        OddCase{.name = "VlmOutOfRange", .store = [](Store& s) { s.SetInt("Vlm", 5); }, .line = "stored Vlm 5"},
        OddCase{.name = "VbrNegative", .store = [](Store& s) { s.SetInt("Vbr", -2); }, .line = "stored Vbr -2"}),
    [](const ::testing::TestParamInfo<OddCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw::game
