/*
 * Checks where log lines end up. The echo level limits what reaches the terminal but not what is
 * captured, and a world's log file holds its lines from the moment the world opens.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/ProcessRunner.h"

namespace bw::test {
namespace {

void WriteOneOfEach(Log& log) {
  log.Info("loaded level");
  log.Warning("clip missing");
  log.Error("scene broken");
}

TEST(Log, TheTerminalShowsWarningsAndErrorsUnlessAskedForMore) {
  struct Case {
    const char* name;
    LogLevel echoLevel;
    const char* terminal;
  } cases[] = {
      {"default", LogLevel::Warning, "[warning] clip missing\n[error] scene broken\n"},
      {"verbose", LogLevel::Info, "[info] loaded level\n[warning] clip missing\n[error] scene broken\n"},
      {"errors only", LogLevel::Error, "[error] scene broken\n"},
  };
  for (const Case& c : cases) {
    Log log;
    log.SetEchoLevel(c.echoLevel);
    // Capturing is switched on apart from the echo, so it must still hold all three lines when the
    // terminal shows one.
    log.SetCapture(true);
    testing::internal::CaptureStderr();
    WriteOneOfEach(log);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.terminal) << c.name;
    EXPECT_EQ(log.Captured().size(), 3u) << c.name << ": the capture keeps every line";
  }
}

// Even what the world says while it opens its store reaches the file.
TEST(Log, TheWorldsLogFileGetsEveryLineFromTheStart) {
  TempDir dir;
  const std::string path = dir.File("run.log");
  {
    WorldOptions options;
    // Opening this file as a store fails, which makes the world log an error before the test can
    // write anything.
    options.storePath = dir.Write("store.db", "not a database");
    options.echoLog = false;
    options.logFile = path;
    World world(options);
    WriteOneOfEach(world.log());
  }
  const std::string file = ReadFile(path);
  // Searching backwards from position 0 can match only at the start, so the store error must be
  // the first line.
  EXPECT_EQ(file.rfind("[error] store: ", 0), 0u) << file;
  EXPECT_NE(file.find("\n[info] loaded level\n[warning] clip missing\n[error] scene broken\n"), std::string::npos)
      << file;

  WorldOptions unwritable;
  unwritable.echoLog = false;
  unwritable.captureLog = true;
  unwritable.logFile = dir.File("no/such/folder/run.log");
  World world(unwritable);
  // A log file that can't be opened costs one warning, and the world still runs.
  EXPECT_EQ(world.log().Count("cannot write the log file", LogLevel::Warning), 1);
}

}  // namespace
}  // namespace bw::test
