/*
 * Runs the game headless under a chosen environment and arguments, then checks its log for the
 * language it reports and for the text of one printed label. The expected text is parsed from the
 * source tree's lang.xml during the test, so rewording a translation there needs no change here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/story/LangTable.h"
#include "tests/support/ProcessRunner.h"

namespace bw::test {
namespace {

// The label's string in a language, as the shipped table has it.
std::string Shipped(const std::string& language, const std::string& key) {
  std::vector<std::string> faults;
  const game::LangTable table =
      game::LangTable::Parse(ReadFile(std::string(BOGWOOD_SOURCE_DATA) + "/lang.xml"), language, faults);
  const std::string* text = table.Find(key);
  // If the parsed table reports another language or lacks the key, a marker such as "(no Russian
  // GasLabel)" is returned in place of the label.
  return table.language() == language && text ? *text : "(no " + language + " " + key + ")";
}

// The game speaks its locale's language, and --lang another; either way the driving screen's
// labels come from the table.
TEST(LanguageRun, TheLocaleOrLangPicksTheLabelsLanguage) {
  struct Case {
    const char* name;
    // LC_ALL outranks LANG in POSIX locale lookup, so both are listed; a value inherited from the
    // machine could otherwise decide the language.
    std::vector<EnvChange> env;
    std::vector<std::string> args;
    std::string language;
  } cases[] = {
      {"the locale", {{"LC_ALL", std::nullopt}, {"LANG", "ru_RU.UTF-8"}}, {}, "Russian"},
      {"--lang over the locale", {{"LC_ALL", std::nullopt}, {"LANG", "ru_RU.UTF-8"}}, {"--lang", "Turkish"}, "Turkish"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // The label is printed at 1.4 s, just before the run ends at 1.5 s.
    std::vector<std::string> args{"--headless", "--scene", "Level1", "--seconds", "1.5", "--data-dir",
                                  dir.File("data"), "--log", dir.File("log.txt"), "--script",
                                  dir.Write("s.txt", "1.4 print GasLabel\n")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ProcessResult r = RunBogwood(args, c.env);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string log = ReadFile(dir.File("log.txt"));
    EXPECT_NE(log.find("language:" + c.language), std::string::npos) << log;
    EXPECT_NE(log.find("print GasLabel active=1 text=\"" + Shipped(c.language, "GasLabel") + "\""), std::string::npos)
        << log;
  }
}

}  // namespace
}  // namespace bw::test
