/*
 * Checks how command-line text becomes run options, and how a run ends. Bad values go to the real
 * executable through RunBogwood, since the exit status, the error text and the files left behind
 * belong to a whole process. Good values go straight to ParseCommandLine, where the resulting
 * fields can be compared. The last test starts a run without a limit and ends it by signal. Each
 * case that starts a process has its own TempDir, so it can't see files left by another.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "tests/support/ProcessRunner.h"

namespace bw::test {
namespace {

// Values no run can use: each must stop the real executable before it opens a window or makes
// its data folder, with status 2 and one line that names the flag.
TEST(CommandLine, ANumberAFlagCannotUseStopsTheRunWithOneLineAndStatusTwo) {
  // Several values would slip past a careless conversion. 4294967298 is 2^32 + 2, so cut to 32
  // bits it would pass for scene 2. As an unsigned 64-bit number -1 wraps to 18446744073709551615,
  // which the next test accepts as a seed. nan is neither below nor above a limit, so range
  // comparisons alone may let it by.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* flag;  // the error line names it
  } cases[] = {
      {"fixed step not a number", {"--fixed-dt", "nan"}, "--fixed-dt"},
      {"fixed step infinite", {"--fixed-dt", "inf"}, "--fixed-dt"},
      {"fixed step a billionth of a billionth", {"--fixed-dt", "1e-300"}, "--fixed-dt"},
      {"fixed step zero", {"--fixed-dt", "0"}, "--fixed-dt"},
      {"fixed step past a second", {"--fixed-dt", "2"}, "--fixed-dt"},
      {"seconds not a number", {"--seconds", "nan"}, "--seconds"},
      {"seconds negative", {"--seconds", "-1"}, "--seconds"},
      {"seconds with trailing garbage", {"--seconds", "3x"}, "--seconds"},
      {"seconds with a leading blank", {"--seconds", " 3"}, "--seconds"},
      {"seconds empty", {"--seconds", ""}, "--seconds"},
      {"frames with trailing garbage", {"--frames", "3x"}, "--frames"},
      {"frames past a long", {"--frames", "99999999999999999999"}, "--frames"},
      {"frames fractional", {"--frames", "2.5"}, "--frames"},
      {"frame cap not a number", {"--fps-cap", "nan"}, "--fps-cap"},
      {"frame cap too high", {"--fps-cap", "1001"}, "--fps-cap"},
      {"screenshot time not a number", {"--screenshot", "nan:shot.png"}, "--screenshot"},
      {"screenshot time infinite", {"--screenshot", "inf:shot.png"}, "--screenshot"},
      {"seed negative", {"--seed", "-1"}, "--seed"},
      {"seed past 64 bits", {"--seed", "18446744073709551616"}, "--seed"},
      {"seed empty", {"--seed", ""}, "--seed"},
      {"scene index past an int", {"--scene", "4294967298"}, "--scene"},
      {"scene index negative", {"--scene", "-1"}, "--scene"},
      {"scene index with trailing garbage", {"--scene", "2x"}, "--scene"},
      {"scene empty", {"--scene", ""}, "--scene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::vector<std::string> args = {"--data-dir", dir.File("data"), "--frames", "1"};
    // The case's arguments go last, so a --frames case gives that flag twice, first as 1 and then
    // with the bad value, which must still be refused.
    args.insert(args.end(), c.args.begin(), c.args.end());
    // No --headless: a value that got through would open a window, or fail for want of one.
    const ProcessResult r = RunBogwood(args, {{"SDL_VIDEODRIVER", "offscreen"}});
    EXPECT_EQ(r.exitCode, 2) << r.err;
    // With position 0, rfind can match only at the start, so this is a prefix test; other text
    // gives npos.
    EXPECT_EQ(r.err.rfind(std::string("bogwood: ") + c.flag, 0), 0u) << r.err;
    // The first newline must be the last character. Empty output makes both sides npos, so silence
    // is caught by the prefix test above.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line:\n" << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("data"))) << "the run started";
  }
}

TEST(CommandLine, NumbersInRangeAreTakenAsWritten) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    void (*check)(const app::RunOptions&);
  } cases[] = {
      {"shortest fixed step", {"--fixed-dt", "0.0001"}, [](const app::RunOptions& o) { EXPECT_EQ(o.fixedDt, 0.0001); }},
      {"fixed step of a second", {"--fixed-dt", "1"}, [](const app::RunOptions& o) { EXPECT_EQ(o.fixedDt, 1.0); }},
      {"zero seconds", {"--seconds", "0"}, [](const app::RunOptions& o) { EXPECT_EQ(o.seconds, 0.0); }},
      {"seconds in exponent form", {"--seconds", "1.5e2"}, [](const app::RunOptions& o) { EXPECT_EQ(o.seconds, 150.0); }},
      {"largest seed", {"--seed", "18446744073709551615"},
       [](const app::RunOptions& o) { EXPECT_EQ(o.seed, 18446744073709551615ull); }},
      {"scene by index", {"--scene", "2"}, [](const app::RunOptions& o) { EXPECT_EQ(o.sceneIndex, 2); }},
      {"scene by name", {"--scene", "Level1"},
       [](const app::RunOptions& o) {
         EXPECT_EQ(o.scene, "Level1");
         EXPECT_FALSE(o.sceneIndex);
       }},
      {"screenshot time", {"--screenshot", "2.5:a.png"},
       [](const app::RunOptions& o) {
         // ASSERT returns from this lambda only, which is enough to keep the indexing below off an
         // empty list.
         ASSERT_EQ(o.screenshots.size(), 1u);
         EXPECT_EQ(o.screenshots[0].time, 2.5);
         EXPECT_EQ(o.screenshots[0].path, "a.png");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const app::CommandLineResult parsed = app::ParseCommandLine(c.args);
    // A failure here ends the whole test, so the cases after it don't run.
    ASSERT_EQ(parsed.error, "");
    c.check(parsed.options);
  }
}

// A run with no end of its own stops at the signal as at a quit: status 0, progress committed.
TEST(CommandLine, TerminationSignalsEndAnEndlessRunCleanly) {
  struct Case {
    const char* name;
    int signal;
  } cases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    // The log doubles as the ready mark: a signal sent before the handlers exist would kill the
    // process outright.
    const std::string log = dir.File("log.txt");
    // The log opens after the handlers are in place.
    const ProcessResult r =
        RunBogwoodAndSignal({"--headless", "--data-dir", dir.File("data"), "--log", log}, c.signal,
                            [&] { return std::filesystem::exists(log); });
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir.File("data/store.db")));
  }
}

}  // namespace
}  // namespace bw::test
