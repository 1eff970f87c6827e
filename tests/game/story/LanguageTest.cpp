// The labels and the story line in the player's language: the choice of language and font, what
// a missing language, key or "InfoText" leaves on screen, and the game's own screens.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/types/ContentTypes.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Text.h"
#include "game/flow/GameEngine.h"
#include "game/story/GetLang.h"
#include "game/story/LangTable.h"
#include "game/story/TestGUI.h"
#include "game/story/TranslateME.h"
#include "game/story/fontShow.h"
#include "tests/support/DataFolder.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/TestAssets.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stands in for the story line's typist: keeps the lines sent to it.
class Typist : public ComponentOf<Typist> {
 public:
  std::vector<std::string> lines;
  bool ReceiveMessage(std::string_view name, const MessageArg& arg) override {
    // Only "Writeit" is kept. The test also sends "LangThis" to this object, and the key it
    // carries must not be counted as a line.
    if (name != "Writeit") return false;
    lines.push_back(MessageString(arg));
    return true;
  }
};

// The tests lean on what this table holds and lacks. It has no Russian, so that language falls
// back to English, and its app_name differs between English and Turkish, which shows which of the
// two TestGUI read.
constexpr const char* kTable = R"(<?xml version="1.0" encoding="UTF-8"?>
<lang>
  <English>
    <string name="app_name">Bogwood</string>
    <string name="PlayButtonLabel">Play</string>
    <string name="pricet">Stage price</string>
    <string name="l1_01">Morning. First load from the valley.</string>
  </English>
  <Turkish>
    <string name="app_name">Bogwood TR</string>
    <string name="PlayButtonLabel">Oyna</string>
    <string name="pricet">Aşama ücreti</string>
    <string name="l1_01">Günaydın. İlk yük vadiden.</string>
  </Turkish>
  <Chinese>
    <string name="app_name">Bogwood</string>
    <string name="PlayButtonLabel">开始</string>
    <string name="pricet">阶段报酬</string>
    <string name="l1_01">早上好。</string>
  </Chinese>
</lang>
)";

// A JSON object without a trailing comma: tests join it to further children with ",". The font
// paths must match the files that Screen writes.
constexpr const char* kInfoText =
    R"({"name": "InfoText", "components": {"Text": {}, "GetLang": {},
         "fontShow": {"offroad": "fonts/offroad.font", "bebas": "fonts/bebas.font"}}})";

// The object's name doubles as the key of its string: Label("pricet", "Stage price") makes an
// object named "pricet" whose text starts as "Stage price". Nothing is escaped, so a quote or
// backslash in either argument would break the JSON.
std::string Label(const std::string& key, const std::string& text) {
  return R"({"name": ")" + key + R"(", "components": {"Text": {"text": ")" + text + R"("}, "TranslateME": {}}})";
}

// A screen with "InfoText" and the given labels, in a language, over a string table of its own.
class Screen {
 public:
  // The order matters: the folder becomes the resource root, fonts, table and scene are written
  // into it, the language is set and the log emptied, and only then is the scene loaded.
  // Components that look for these while loading find them in place, and Lines() holds what the
  // load and the test caused.
  Screen(const std::string& language, const std::string& children, const char* table = kTable) {
    Resources::Of(*tw).SetRoots({data.path()});
    data.Write("fonts/offroad.font", R"({"name": "offroad", "face": "Latin"})");
    data.Write("fonts/bebas.font", R"({"name": "bebas", "face": "Wide"})");
    // A null table leaves the folder without lang.xml, which is how a test gets a game with no
    // strings.
    if (table) data.Write("lang.xml", table);
    data.Write("scenes/x.scene", R"({"objects": [{"name": "Canvas", "components": {"Canvas": {}}, "children": [)" +
                                     children + "]}]}");
    SystemLanguage::Of(*tw).Override(language);
    tw->log().ClearCaptured();
    test::LoadSceneFile(tw, "scenes/x.scene", {.visuals = false, .report = report});
  }
  // Looks among hidden objects too, so a label can be read while its panel is off. Neither the
  // object nor its Text is checked for null, so the name must be one the scene has.
  Text& TextOf(const std::string& name) { return *tw->FindIncludingInactive(name)->GetComponent<Text>(); }
  std::string FontOf(const std::string& name) {
    const std::shared_ptr<Font>& font = TextOf(name).font;
    // A label without a font gives a readable mismatch instead of a null dereference.
    return font ? font->name : "(none)";
  }
  std::vector<std::string> Lines(LogLevel level) {
    std::vector<std::string> lines;
    for (const LogLine& line : tw->log().Captured())
      if (line.level == level) lines.push_back(line.text);
    return lines;
  }

  test::TestWorld tw;
  test::DataFolder data;
  std::shared_ptr<DataReport> report = std::make_shared<DataReport>();
};

// Every label waits at most half a second of real time, paused game or not.
constexpr double kAnswered = TranslateME::kMaxWait + 0.05;

// "have" means the system's language is used as it is; "nonono" means Chinese takes its place,
// also for a name that is no language at all. That choice comes before the table is read, so these
// rows log no error, unlike Russian below, which is accepted and then not found in the table.
TEST(Language, TheSystemsLanguageOrChineseDecidesTheTextAndTheFont) {
  struct Case {
    const char* language;
    const char* text;
    const char* font;
    const char* verdict;  // the log's word on the language
  } cases[] = {
      {"English", "Play", "offroad", "have"},
      {"Turkish", "Oyna", "offroad", "have"},
      {"Japanese", "开始", "bebas", "nonono"},
      {"ChineseSimplified", "开始", "bebas", "nonono"},
      {"Zulu-ish", "开始", "bebas", "nonono"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    Screen screen(c.language, std::string(kInfoText) + "," + Label("PlayButtonLabel", "Play"));
    EXPECT_THAT(screen.report->errors(), IsEmpty());
    EXPECT_EQ(screen.TextOf("PlayButtonLabel").text, "Play") << "the data's text shows until the answer";
    // With game time stopped, a wait counted in scaled time would never end and the Turkish row
    // would still read "Play".
    screen.tw->time().SetTimeScale(0.f);
    screen.tw.RunFor(kAnswered);
    const Text& label = screen.TextOf("PlayButtonLabel");
    EXPECT_EQ(label.text, c.text);
    EXPECT_EQ(screen.FontOf("PlayButtonLabel"), c.font);
    // The label's data sets no overflow mode, so both values come from the answer; they let a
    // translation longer than the English run past its box.
    EXPECT_EQ(label.horizontalOverflow, HorizontalWrapMode::Overflow);
    EXPECT_EQ(label.verticalOverflow, VerticalWrapMode::Overflow);
    // This font field holds the name of a language, not of a typeface: "Turkish" for the second
    // row, "Chinese" for each "nonono" row.
    EXPECT_EQ(screen.tw->Find("InfoText")->GetComponent<fontShow>()->font,
              std::string(c.verdict) == "have" ? c.language : "Chinese");
    const std::vector<std::string> info = screen.Lines(LogLevel::Info);
    // Guards the two indexes below. Further info lines may follow, but the language and its
    // verdict must come first.
    ASSERT_GE(info.size(), 2u);
    EXPECT_EQ(info[0], std::string("language:") + c.language);
    EXPECT_EQ(info[1], c.verdict);
    EXPECT_THAT(screen.Lines(LogLevel::Error), IsEmpty());
  }
}

// Two labels ask, yet the pair of errors appears once. The English texts equal what the labels
// started with, so it is the font that shows an answer came; it follows the language asked for,
// not the English that was read.
TEST(Language, ALanguageTheTableLacksShowsEnglishAndSaysSoOnce) {
  Screen screen("Russian", std::string(kInfoText) + "," + Label("PlayButtonLabel", "Play") + "," +
                               Label("pricet", "Stage price"));
  screen.tw.RunFor(kAnswered);
  EXPECT_EQ(screen.TextOf("PlayButtonLabel").text, "Play");
  EXPECT_EQ(screen.TextOf("pricet").text, "Stage price");
  EXPECT_EQ(screen.FontOf("pricet"), "bebas") << "Russian is drawn in the wide face";
  EXPECT_THAT(screen.Lines(LogLevel::Error),
              ElementsAre("The specified language does not exist: Russian", "It turns english"));
}

TEST(Language, AKeyTheTableLacksIsNamedAndTheLabelKeepsItsText) {
  Screen screen("Turkish", std::string(kInfoText) + "," + Label("NoSuchKey", "Keep"));
  // The load already checks the label against the table's English, whatever language is set, and
  // reports the fault with its path in the scene. The log's line further down comes separately,
  // when the label is answered.
  EXPECT_THAT(screen.report->errors(),
              ElementsAre("scenes/x.scene: Canvas/NoSuchKey: TranslateME: no English string \"NoSuchKey\" in "
                          "lang.xml for this label"));
  screen.tw.RunFor(kAnswered);
  EXPECT_EQ(screen.TextOf("NoSuchKey").text, "Keep");
  EXPECT_THAT(screen.Lines(LogLevel::Error), ElementsAre("The specified string does not exist: NoSuchKey"));
}

TEST(Language, WithoutAStringTableOrInfoTextLabelsStayInEnglish) {
  {
    // "InfoText" is there but has no strings to give: the labels keep their own text, and only the
    // missing file is logged, not the key.
    Screen screen("Turkish", std::string(kInfoText) + "," + Label("PlayButtonLabel", "Play"), nullptr);
    screen.tw.RunFor(kAnswered);
    EXPECT_EQ(screen.TextOf("PlayButtonLabel").text, "Play");
    EXPECT_THAT(screen.Lines(LogLevel::Error),
                ElementsAre("lang.xml cannot be read (no resource \"lang.xml\"); every label is left empty"));
  }
  {
    // The table is there but nobody answers: two labels wait in vain and the log still holds a
    // single line.
    Screen screen("Turkish", Label("PlayButtonLabel", "Play") + "," + Label("pricet", "Stage price"));
    screen.tw.RunFor(kAnswered);
    EXPECT_EQ(screen.TextOf("PlayButtonLabel").text, "Play");
    EXPECT_THAT(screen.Lines(LogLevel::Error), ElementsAre("no \"InfoText\" in the scene: labels stay in English"));
  }
}

// The finish panel's sums are written into its labels half a second after it shows, which may be
// before their answer comes: the translation takes the caption's place and the sum stays.
TEST(Language, WhatTheGameWroteAroundACaptionStaysAroundItsTranslation) {
  Screen screen("Turkish", std::string(kInfoText) + "," + Label("pricet", "Stage price"));
  Text& pricet = screen.TextOf("pricet");
  // Written before any answer, so the label reads "+ 800 Stage price". Only the "Stage price" part
  // is exchanged, giving "+ 800 Aşama ücreti"; replacing the whole text would lose the sum.
  pricet.text = "+ 800 " + pricet.text;
  screen.tw.RunFor(kAnswered);
  EXPECT_EQ(pricet.text, "+ 800 Aşama ücreti");
}

TEST(Language, ALabelHiddenBeforeItsAnswerAsksAgainWhenItShows) {
  Screen screen("Turkish", std::string(kInfoText) + R"(, {"name": "Panel", "children": [)" +
                               Label("PlayButtonLabel", "Play") + "]}");
  // Taken while the panel is still active, and kept by reference so that it can be switched on
  // again.
  GameObject& panel = *screen.tw->Find("Panel");
  panel.SetActive(false);
  // Twice the longest wait, so an answer that still reached the hidden label would have shown by
  // now.
  screen.tw.RunFor(1.0);
  EXPECT_EQ(screen.TextOf("PlayButtonLabel").text, "Play");
  panel.SetActive(true);
  // The first request is lost, so the label needs a full wait again after it shows.
  screen.tw.RunFor(kAnswered);
  EXPECT_EQ(screen.TextOf("PlayButtonLabel").text, "Oyna");
}

TEST(Language, TheStoryLineGoesToInfoTextInTheCurrentLanguage) {
  Screen screen("Turkish", kInfoText);
  GameObject& info = *screen.tw->Find("InfoText");
  Typist& typist = info.AddComponent<Typist>();
  // The key goes to "InfoText", is looked up there in the current language, and the text goes on
  // to the same object as "Writeit". No time is run in between, so the line must arrive within the
  // call. A key that is missing still sends an empty line, besides its error.
  info.SendMessage("LangThis", std::string("l1_01"));
  info.SendMessage("LangThis", std::string("l9_99"));
  EXPECT_THAT(typist.lines, ElementsAre("Günaydın. İlk yük vadiden.", ""));
  EXPECT_THAT(screen.Lines(LogLevel::Error), ElementsAre("The specified string does not exist: l9_99"));
}

TEST(Language, TestGuiNamesItsObjectAfterTheGameInEnglish) {
  Screen screen("Turkish", std::string(kInfoText) + R"(, {"name": "Probe", "components": {"TestGUI": {}}})");
  // The object is renamed, not copied, so nothing answers to the old name. The Turkish name would
  // have been "Bogwood TR".
  EXPECT_EQ(screen.tw->Find("Probe"), nullptr);
  EXPECT_NE(screen.tw->Find("Bogwood"), nullptr) << "English's app_name, whatever the language";
}

// The game's own screens: each has "InfoText" to answer its labels, and a level's labels come
// out in the table's Turkish, the pause menu's as soon as it opens.
TEST(Language, EveryScreenAnswersItsLabels) {
  {
    test::TestWorld tw;
    BuildList list = test::UseGameData(*tw);
    tw->scenes().SetBuildList(std::move(list));
    for (const char* name : {"StartScreen", "MainMenu", "Loading", "Level1"}) {
      std::string failure;
      // Built detached, the scene never becomes the active one: this part checks only that the
      // components are there, and no label is answered.
      std::unique_ptr<Scene> scene = tw->scenes().BuildDetached(name, failure);
      ASSERT_NE(scene, nullptr) << name << ": " << failure;
      const GameObject* info = scene->Find("InfoText", true);
      ASSERT_NE(info, nullptr) << name;
      EXPECT_NE(info->GetComponent<GetLang>(), nullptr) << name;
      EXPECT_NE(info->GetComponent<fontShow>(), nullptr) << name;
    }
  }
  test::LevelFixture level;
  SystemLanguage::Of(*level.tw).Override("Turkish");
  std::vector<std::string> faults;
  // The expected texts come from the game's own lang.xml, so rewording a translation there does
  // not break this test.
  const LangTable turkish = LangTable::Load(Resources::Of(*level.tw), "Turkish", faults);
  // Load falls back to English when a language is missing; without this check the labels could
  // match English texts and the test would still pass.
  ASSERT_EQ(turkish.language(), "Turkish");
  GameEngine& engine = level.StartLevel();
  // Answers the labels on screen from the start. Those of the pause menu are hidden until
  // MenuToggle and ask only when they show, hence the second wait.
  level.tw.RunFor(kAnswered);
  engine.MenuToggle();
  level.tw.RunFor(kAnswered);
  // Each name is both an object in the level and a key in the table, so a label renamed on one
  // side only fails here.
  for (const char* key : {"GasLabel", "BrakeLabel", "HookButtonLabel", "CamButtonLabel", "MenuTitle",
                          "ResumeLevelLabel", "MenuButtonLabel"}) {
    const std::string* text = turkish.Find(key);
    ASSERT_NE(text, nullptr) << key;
    EXPECT_EQ(level.Object(key).GetComponent<Text>()->text, *text) << key;
  }
}

}  // namespace
}  // namespace bw::game
