/*
 * Checks the parser that turns a timed input script into a list of actions, given as a string or
 * read from a file. Parsed actions are flattened into one line of text apiece, so the table of
 * good scripts compares plain lists of strings. The table of bad scripts puts one faulty line
 * among good ones and expects no actions and an error that starts with the source name and line
 * number. The remaining tests cover order among many equal times, the exact wording of an error,
 * and LoadScript on real files in a folder the fixture makes before a test and deletes after it.
 */
#include "app/Script.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace bw::app {
namespace {

// There is no default case, so a compiler that checks enum switches can point out a verb that was
// added without a name here. The "?" below is reached only by a value outside the listed ones.
const char* VerbName(ScriptVerb verb) {
  switch (verb) {
    case ScriptVerb::Key: return "key";
    case ScriptVerb::Press: return "press";
    case ScriptVerb::Slider: return "slider";
    case ScriptVerb::Hold: return "hold";
    case ScriptVerb::Pointer: return "pointer";
    case ScriptVerb::Print: return "print";
    case ScriptVerb::Look: return "look";
  }
  return "?";
}

const char* PhaseName(PointerPhase phase) {
  switch (phase) {
    case PointerPhase::Down: return "down";
    case PointerPhase::Up: return "up";
    case PointerPhase::Move: return "move";
  }
  return "?";
}

// Every field in one line, so a table row can state the whole action and a failure shows the difference.
std::string Describe(const ScriptAction& a) {
  std::ostringstream out;
  // The target stands in brackets so that double spaces and an empty name stay visible: a pointer
  // action prints []. Numbers take the stream's default form, so "1.0" in a script shows as t=1
  // and ".5" as 0.5.
  out << "L" << a.line << " t=" << a.time << " " << VerbName(a.verb) << " [" << a.target << "] n=" << a.number
      << " xy=" << a.x << "," << a.y << " " << PhaseName(a.phase);
  // Only a look row carries an offset, which keeps the rows of the other verbs short.
  if (a.verb == ScriptVerb::Look) out << " from=" << a.offset[0] << "," << a.offset[1] << "," << a.offset[2];
  return out.str();
}

// Keeps the order of the result, so comparing the lists checks the sorting as well as the fields.
std::vector<std::string> DescribeAll(const ScriptParseResult& result) {
  std::vector<std::string> lines;
  for (const ScriptAction& a : result.actions) lines.push_back(Describe(a));
  return lines;
}

struct GoodCase {
  const char* name;
  const char* text;
  // Rows stand in order of time, while the L number is the line in the script; the two differ once
  // a script is out of order.
  std::vector<std::string> expected;
};

// Readable names in test listings (ctest names the cases by these).
void PrintTo(const GoodCase& c, std::ostream* out) { *out << c.name; }

class ScriptGoodTest : public testing::TestWithParam<GoodCase> {};

// Fields a verb does not use are compared too: a key action must still show n=0, xy=0,0 and the
// phase down. The parse is asserted first, so a rejected script fails with the parser's own
// message and not with a list of missing rows.
TEST_P(ScriptGoodTest, ParsesToActions) {
  const GoodCase& c = GetParam();
  const ScriptParseResult result = ParseScript(c.text, "test.txt");
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(DescribeAll(result), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptGoodTest,
    testing::Values(
        GoodCase{"Key", "0.5 key n\n1 key escape\n2 key f12\n3 key left_shift",
                 {"L1 t=0.5 key [n] n=0 xy=0,0 down", "L2 t=1 key [escape] n=0 xy=0,0 down",
                  "L3 t=2 key [f12] n=0 xy=0,0 down", "L4 t=3 key [left_shift] n=0 xy=0,0 down"}},
        GoodCase{"PressAndPrint", "1.0 press NextLevel\n3.0 print InfoText\n",
                 {"L1 t=1 press [NextLevel] n=0 xy=0,0 down", "L2 t=3 print [InfoText] n=0 xy=0,0 down"}},
        GoodCase{"QuotedNames",
                 "1 press \"Next Level\"\n2 slider \"Gear  Slider\" 2\n3 print \"Score #1\" # real comment",
                 {"L1 t=1 press [Next Level] n=0 xy=0,0 down", "L2 t=2 slider [Gear  Slider] n=2 xy=0,0 down",
                  "L3 t=3 print [Score #1] n=0 xy=0,0 down"}},
        GoodCase{"SliderValues", "1.5 slider GearSlider 3\n2 slider Steer -0.75\n3 slider Steer .5",
                 {"L1 t=1.5 slider [GearSlider] n=3 xy=0,0 down", "L2 t=2 slider [Steer] n=-0.75 xy=0,0 down",
                  "L3 t=3 slider [Steer] n=0.5 xy=0,0 down"}},
        GoodCase{"Hold", "2.0 hold Gas 3.0\n4 hold \"Hand Brake\" 0",
                 {"L1 t=2 hold [Gas] n=3 xy=0,0 down", "L2 t=4 hold [Hand Brake] n=0 xy=0,0 down"}},
        GoodCase{"Look", "4 look Truck -5 2.5 -4\n5 look \"Rear Left\" 0 1 .5",
                 {"L1 t=4 look [Truck] n=0 xy=0,0 down from=-5,2.5,-4",
                  "L2 t=5 look [Rear Left] n=0 xy=0,0 down from=0,1,0.5"}},
        GoodCase{"PointerPhases", "2.5 pointer 400 300 down\n2.6 pointer 410.5 -2 move\n2.7 pointer 0 0 up",
                 {"L1 t=2.5 pointer [] n=0 xy=400,300 down", "L2 t=2.6 pointer [] n=0 xy=410.5,-2 move",
                  "L3 t=2.7 pointer [] n=0 xy=0,0 up"}},
        // Blank lines and comments still count towards line numbers.
        GoodCase{"CommentsAndBlanks",
                 "# setup\n\n   \n\t0 key a   # trailing\r\n10.25\tpress\tGo#glued\n  # indented comment",
                 {"L4 t=0 key [a] n=0 xy=0,0 down", "L5 t=10.25 press [Go] n=0 xy=0,0 down"}},
        GoodCase{"Empty", "", {}},
        GoodCase{"OnlyComments", "# nothing yet\n\n", {}},
        GoodCase{"SortedByTimeStable", "3 key c\n1 key a\n2 press X\n1 press Y\n0.5 print Z\n2 key b",
                 {"L5 t=0.5 print [Z] n=0 xy=0,0 down", "L2 t=1 key [a] n=0 xy=0,0 down",
                  "L4 t=1 press [Y] n=0 xy=0,0 down", "L3 t=2 press [X] n=0 xy=0,0 down",
                  "L6 t=2 key [b] n=0 xy=0,0 down", "L1 t=3 key [c] n=0 xy=0,0 down"}}),
    [](const testing::TestParamInfo<GoodCase>& info) { return info.param.name; });

// Short inputs sort stably even with an unstable sort, so this needs enough lines to tell.
TEST(ScriptTest, ManyEqualTimesKeepFileOrder) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += (i % 3 == 0 ? "2" : i % 3 == 1 ? "1" : "0") + std::string(" key k\n");
  const ScriptParseResult result = ParseScript(text, "many.txt");
  ASSERT_TRUE(result.ok()) << result.error;
  ASSERT_EQ(result.actions.size(), 60u);
  for (size_t i = 1; i < result.actions.size(); ++i) {
    const ScriptAction& prev = result.actions[i - 1];
    const ScriptAction& cur = result.actions[i];
    // Each neighbouring pair must rise strictly by time and then by line. That settles the order
    // of the whole list, and it also fails if one line turns up twice in a row.
    ASSERT_TRUE(prev.time < cur.time || (prev.time == cur.time && prev.line < cur.line))
        << "at " << i << ": " << Describe(prev) << " then " << Describe(cur);
  }
}

struct BadCase {
  const char* line;
  const char* fragment;  // must appear in the message
};

// This suite has no name generator, so its cases are only numbered; printing the script line shows
// which one failed.
void PrintTo(const BadCase& c, std::ostream* out) { *out << c.line; }

class ScriptBadTest : public testing::TestWithParam<BadCase> {};

// The bad line sits after good lines, a comment and a blank, so a wrong line count shows.
TEST_P(ScriptBadTest, RejectedWithLineNumber) {
  const BadCase& c = GetParam();
  const std::string text = "# header\n0 key a\n\n" + std::string(c.line) + "\n5 key b\n";
  const ScriptParseResult result = ParseScript(text, "bad.txt");
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(result.actions.empty());
  // A reverse search that starts at position 0 can match only there, so this tests for a prefix.
  EXPECT_EQ(result.error.rfind("bad.txt:4: ", 0), 0u) << result.error;
  EXPECT_NE(result.error.find(c.fragment), std::string::npos) << result.error;
}

// Numbers must be plain decimals: exponents, inf and nan are refused. A minus sign is refused for
// a time or a hold duration, though sliders and pointer positions accept it. Words are
// case-sensitive, and quotes are for object names only, so a quoted time, verb or key name is an
// error.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptBadTest,
    testing::Values(
        BadCase{"abc key n", "bad time \"abc\""}, BadCase{"-1 key n", "bad time"},
        BadCase{"1e3 key n", "bad time"}, BadCase{"inf key n", "bad time"}, BadCase{"1.2.3 key n", "bad time"},
        BadCase{". key n", "bad time"}, BadCase{"\"1\" key n", "bad time"}, BadCase{"key n", "bad time"},
        BadCase{"1", "missing action"}, BadCase{"1 # just a time", "missing action"},
        BadCase{"1 jump", "unknown action \"jump\""}, BadCase{"1 KEY n", "unknown action \"KEY\""},
        BadCase{"1 \"key\" n", "unknown action"}, BadCase{"1 key", "missing arguments"},
        BadCase{"1 key a b", "extra arguments"}, BadCase{"1 key ctrl+c", "bad key name"},
        BadCase{"1 key \"n\"", "bad key name"}, BadCase{"1 press", "missing arguments"},
        BadCase{"1 press Next Level", "extra arguments"}, BadCase{"1 press \"\"", "empty object name"},
        BadCase{"1 press \"Next Level", "unterminated quote"}, BadCase{"1 press \"A\"B", "closing quote"},
        BadCase{"1 press A\"B\"", "unexpected quote"}, BadCase{"1 slider Gear", "missing arguments"},
        BadCase{"1 slider Gear high", "bad slider value \"high\""}, BadCase{"1 slider Gear 1e2", "bad slider value"},
        BadCase{"1 slider Gear 3 4", "extra arguments"}, BadCase{"1 hold Gas", "missing arguments"},
        BadCase{"1 hold Gas -1", "bad hold duration \"-1\""}, BadCase{"1 hold Gas nan", "bad hold duration"},
        BadCase{"1 pointer 1 2", "missing arguments"}, BadCase{"1 pointer 1 2 down 3", "extra arguments"},
        BadCase{"1 pointer x 2 down", "bad pointer x"}, BadCase{"1 pointer 1 - down", "bad pointer y"},
        BadCase{"1 pointer 1 2 click", "bad pointer phase \"click\""},
        BadCase{"1 pointer 1 2 Down", "bad pointer phase"}, BadCase{"1 print", "missing arguments"},
        BadCase{"1 look Truck 1 2", "missing arguments"}, BadCase{"1 look Truck 1 two 3", "bad look offset y \"two\""},
        BadCase{"1 look Truck 1 2 nan", "bad look offset z"}));

TEST(ScriptTest, ErrorNamesSourceLineAndWord) {
  const ScriptParseResult result = ParseScript("0 key a\n\n\n\n\n\n7 jump\n8 also bad\n", "script.txt");
  EXPECT_EQ(result.error, "script.txt:7: unknown action \"jump\"");
}

class LoadScriptTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    // Tests within one process share the name, which is why TearDown deletes the folder each time.
    dir_ = std::filesystem::path(testing::TempDir()) / ("bw_script_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(LoadScriptTest, ReadsFileAndNamesItInErrors) {
  const std::string good = (dir_ / "good.txt").string();
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before LoadScript opens it.
  std::ofstream(good) << "2 key b\n1 press \"Next Level\"\n";
  const ScriptParseResult loaded = LoadScript(good);
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  // Time 1 sorts ahead of time 2, yet the action keeps L2, its line in the file. The outer
  // parentheses stop the macro from splitting the braced list at its commas.
  EXPECT_EQ(DescribeAll(loaded), (std::vector<std::string>{"L2 t=1 press [Next Level] n=0 xy=0,0 down",
                                                           "L1 t=2 key [b] n=0 xy=0,0 down"}));

  const std::string bad = (dir_ / "bad.txt").string();
  std::ofstream(bad) << "1 key a\n2 fly\n";
  EXPECT_EQ(LoadScript(bad).error, bad + ":2: unknown action \"fly\"");
}

TEST_F(LoadScriptTest, UnreadablePathIsAnError) {
  // On Linux a directory can be opened like a file and fails only when it is read, so it takes a
  // different route to failure than a missing file. Both must end in the same message.
  for (const std::string& path : {(dir_ / "missing.txt").string(), dir_.string()}) {
    const ScriptParseResult result = LoadScript(path);
    EXPECT_EQ(result.error, "cannot read script " + path);
    EXPECT_TRUE(result.actions.empty());
  }
}

}  // namespace
}  // namespace bw::app
