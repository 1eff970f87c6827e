// Reading the string table: what a good file gives, and what each kind of broken file makes of
// the table and the log.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "game/story/LangManager.h"
#include "game/story/LangTable.h"
#include "tests/support/DataFolder.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Strings = std::map<std::string, std::string>;

// Each row goes through LangTable::Parse straight from memory, with no world, file or log. Parse
// hands its complaints back as text, and the vector is compared whole, so the wording and order of
// the messages are part of what is fixed here. An empty language means that no table could be
// read.
TEST(LangTable, EachFileGivesWhatCanBeReadAndOneLinePerFault) {
  struct Case {
    const char* name;
    std::string xml;
    std::string asked;
    std::string language;  // what was read
    Strings strings;       // each must be there, with this text
    std::vector<std::string> faults;
    // Catches strings that the row does not list: the "Russian" row names only GasLabel, and the
    // size of 2 accounts for pricet.
    std::size_t size;      // how many strings it holds
  };
  // The declaration, the comment ahead of <lang> and the blanks between entries must pass without
  // a word: the first row expects no faults from this text.
  const std::string bothLanguages = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- before the table: allowed -->
<lang>
  <English>
    <string name="GasLabel">GAS</string>
    <string name="pricet">Stage price</string>
  </English>
  <Turkish>
    <string name="GasLabel">GAZ</string>
    <string name="pricet">Aşama ücreti</string>
  </Turkish>
</lang>
)";
  const Case cases[] = {
      {"the language asked for", bothLanguages, "Turkish", "Turkish",
       {{"GasLabel", "GAZ"}, {"pricet", "Aşama ücreti"}}, {}, 2},
      {"a language the file lacks: English, then the two lines", bothLanguages, "Russian", "English",
       {{"GasLabel", "GAS"}}, {"The specified language does not exist: Russian", "It turns english"}, 2},
      {"markup inside an entry is left out, its text kept",
       R"(<lang><English><string name="a">Stand in <b>the spring</b> <i>at P</i> &amp; wait</string>)"
       R"(<string name="b"><![CDATA[<cool>]]></string><string name="c"></string></English></lang>)",
       "English", "English", {{"a", "Stand in the spring at P & wait"}, {"b", "<cool>"}, {"c", ""}}, {}, 3},
      {"a repeated key: the first is kept",
       "<lang>\n<English>\n<string name=\"a\">first</string>\n<string name=\"a\">second</string>\n</English>\n</lang>",
       "English", "English", {{"a", "first"}},
       {"lang.xml: <English> has the key \"a\" twice (line 4); the first is kept"}, 1},
      {"a comment between entries",
       "<lang><English>\n<string name=\"a\">A</string>\n<!-- later -->\n<string name=\"b\">B</string></English></lang>",
       "English", "English", {{"a", "A"}, {"b", "B"}},
       {"lang.xml: <English> has a comment between its entries (line 3); it is left out"}, 2},
      {"text between entries",
       "<lang><English><string name=\"a\">A</string>\n  stray words\n<string name=\"b\">B</string></English></lang>",
       "English", "English", {{"a", "A"}, {"b", "B"}},
       {"lang.xml: <English> has text between its entries (line 2): \"stray words\"; it is left out"}, 2},
      {"an entry without a name", "<lang><English><string>nameless</string><string name=\"b\">B</string></English></lang>",
       "English", "English", {{"b", "B"}},
       {"lang.xml: <English> has an entry without a name (line 1); it is left out"}, 1},
      {"no English", "<lang><Turkish><string name=\"a\">A</string></Turkish></lang>", "English", "", {},
       {"lang.xml has no <English>; every label is left empty"}, 0},
      {"neither the language nor English", "<lang><Turkish/></lang>", "Russian", "", {},
       {"lang.xml has no <English>; every label is left empty", "The specified language does not exist: Russian",
        "It turns english"}, 0},
      {"not XML", "<lang>\n<English>\n<string name=\"a\">A</English>\n</lang>", "English", "", {},
       {"lang.xml is not XML: Start-end tags mismatch at line 3; no strings are read from it"}, 0},
      {"an empty file", "", "English", "", {},
       {"lang.xml is not XML: No document element found at line 1; no strings are read from it"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> faults;
    const LangTable table = LangTable::Parse(c.xml, c.asked, faults);
    EXPECT_EQ(table.language(), c.language);
    for (const auto& [key, text] : c.strings) {
      // Find gives null for a missing key and a pointer to an empty string for an entry without
      // text, such as "c" in the markup row. The ASSERT guards the dereference below and ends the
      // whole test, so later rows do not run after it fails.
      const std::string* found = table.Find(key);
      ASSERT_NE(found, nullptr) << key;
      EXPECT_EQ(*found, text) << key;
    }
    EXPECT_EQ(table.size(), c.size);
    EXPECT_EQ(faults, c.faults);
  }
}

// The data check reads the whole file: every language's faults, a language given twice, and the
// English keys another language lacks.
TEST(LangTable, TheCheckNamesEveryLanguagesFaults) {
  const std::string xml =
      "<lang>\n"
      "<English><string name=\"a\">A</string><string name=\"b\">B</string><string name=\"c\">C</string></English>\n"
      "<Turkish><string name=\"a\">A</string><string name=\"a\">A2</string></Turkish>\n"
      "<Chinese><string name=\"a\">A</string><string name=\"b\">B</string><string name=\"c\">C</string></Chinese>\n"
      "<Turkish/>\n"
      "</lang>\n";
  // ElementsAre also fixes the order: the comparison with English comes after the faults found in
  // the sections. The first Turkish holds only "a" out of a, b and c, so 2 keys are lacking; the
  // repeated "a" does not count as another key.
  EXPECT_THAT(LangTable::Check(xml),
              ElementsAre("lang.xml: <Turkish> has the key \"a\" twice (line 3); the first is kept",
                          "lang.xml has a second <Turkish> (line 5); only the first is read",
                          "lang.xml: <Turkish> lacks 2 of the English keys: b, c"));
  // Without English there is nothing to compare keys with, so the empty Turkish adds no line of
  // its own.
  EXPECT_THAT(LangTable::Check("<lang><Turkish/></lang>"),
              ElementsAre("lang.xml has no <English>; every label is left empty"));
  // An empty <English/> still counts as present, and lacks nothing to report.
  EXPECT_THAT(LangTable::Check("<lang><English/><Turkish/></lang>"), IsEmpty());
}

// The game's reader: the file read anew on every load, each fault said once in a world, and a
// missing key named unless the whole table is missing.
class LangManagerTest : public ::testing::Test {
 protected:
  // The test's own folder is the only resource root, and it holds no lang.xml until a test writes
  // one. Clearing the log last leaves Errors() with only what the test itself causes.
  void SetUp() override {
    Resources::Of(*tw).SetRoots({data.path()});
    tw->log().ClearCaptured();
  }
  std::vector<std::string> Errors() {
    std::vector<std::string> lines;
    for (const LogLine& line : tw->log().Captured())
      if (line.level == LogLevel::Error) lines.push_back(line.text);
    return lines;
  }
  // GoogleTest builds a new fixture for each test, so what was already said in one world cannot
  // silence a message in the next test.
  test::TestWorld tw;
  test::DataFolder data;
  LangManager lang;
};

TEST_F(LangManagerTest, AFileThatIsNotThereLeavesEveryStringEmptyAndSaysSoOnce) {
  // The second load fails in the same way but must add no line, and neither must the Get after it,
  // since the whole table is missing.
  lang.Load(*tw, "Turkish");
  lang.Load(*tw, "Turkish");
  EXPECT_EQ(lang.Get(*tw, "GasLabel"), "");
  EXPECT_THAT(Errors(), ElementsAre("lang.xml cannot be read (no resource \"lang.xml\"); every label is left empty"));
}

TEST_F(LangManagerTest, EachLoadReadsTheFileAsItIsNow) {
  data.Write("lang.xml", "<lang><English><string name=\"GasLabel\">GAS</string></English></lang>");
  // The file has only English, so this load falls back to it and logs the two lines about Russian.
  lang.Load(*tw, "Russian");
  EXPECT_EQ(lang.Get(*tw, "GasLabel"), "GAS");
  EXPECT_EQ(lang.Get(*tw, "NoSuchKey"), "");
  // Loading and asking once more repeats both kinds of fault; the three lines expected below show
  // that neither is logged twice.
  lang.Load(*tw, "Russian");
  EXPECT_EQ(lang.Get(*tw, "NoSuchKey"), "");
  EXPECT_THAT(Errors(), ElementsAre("The specified language does not exist: Russian", "It turns english",
                                    "The specified string does not exist: NoSuchKey"));

  // The same language is asked for again after the file has changed, so a table kept from the
  // earlier load would show up as "GAS" or as English.
  data.Write("lang.xml", "<lang><English/><Russian><string name=\"GasLabel\">ГАЗ</string></Russian></lang>");
  lang.Load(*tw, "Russian");
  EXPECT_EQ(lang.table().language(), "Russian");
  EXPECT_EQ(lang.Get(*tw, "GasLabel"), "ГАЗ");
}

}  // namespace
}  // namespace bw::game
