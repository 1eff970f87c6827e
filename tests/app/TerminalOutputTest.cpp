#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ProcessRunner.h"

namespace bw::test {
namespace {

int Lines(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

// Info lines go to the log file only, unless --verbose; the file is bogwood.log in the data
// folder unless --log names another.
TEST(TerminalOutput, InfoLinesGoToTheLogFileAndToTheTerminalOnlyWhenVerbose) {
  struct Case {
    const char* name;
    std::vector<std::string> flags;
    bool infoOnTerminal;
    const char* logFile;  // relative to the temporary folder
  } cases[] = {
      {"plain", {}, false, "data/bogwood.log"},
      {"verbose", {"--verbose"}, true, "data/bogwood.log"},
      {"named log", {"--log", "named.log"}, false, "named.log"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    std::vector<std::string> args = {"--headless", "--frames", "30", "--data-dir", dir.File("data")};
    for (const std::string& flag : c.flags) args.push_back(flag == "named.log" ? dir.File(flag) : flag);
    // A sound setup that cannot open anything: headless runs stay quiet about it all the same.
    ProcessResult r = RunBogwood(args, {{"ALSOFT_DRIVERS", "no-such-driver"}});
    ASSERT_EQ(r.exitCode, 0) << c.name << ": " << r.err;
    if (c.infoOnTerminal)
      EXPECT_NE(r.err.find("[info] assets: "), std::string::npos) << c.name << ": " << r.err;
    else
      EXPECT_EQ(r.err, "") << c.name;
    const std::string log = ReadFile(dir.File(c.logFile));
    EXPECT_NE(log.find("[info] assets: "), std::string::npos) << c.name << ": " << log;
    EXPECT_EQ(log.find("[warning]"), std::string::npos) << c.name << ": silence is what headless runs ask for\n" << log;
  }
}

// A game with a window but no sound device says so in one line and plays on; the sound
// libraries' own complaints stay off the terminal.
TEST(TerminalOutput, AWindowedRunWithoutASoundDeviceSaysSoOnce) {
  TempDir dir;
  ProcessResult r = RunBogwood({"--frames", "3", "--data-dir", dir.File("data")},
                               {{"SDL_VIDEODRIVER", "offscreen"}, {"ALSOFT_DRIVERS", "no-such-driver"}});
  if (r.exitCode == 1 && r.err.find("no display") != std::string::npos)
    GTEST_SKIP() << "no OpenGL context can be made here: " << r.err;
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "[warning] no sound device could be opened; the game runs without sound\n");
  const std::string log = ReadFile(dir.File("data/bogwood.log"));
  EXPECT_NE(log.find("[info] Audio: no sound device could be opened ("), std::string::npos)
      << "the reason is in the log file: " << log;
}

TEST(TerminalOutput, WithoutADisplayTheGameSaysSoInOneLineAndExitsWithOne) {
  TempDir dir;
  // SDL falling back to its offscreen driver when the display does not answer is covered in
  // DisplayCheckTest; its probes on the way start libdbus, whose kept memory the leak checker
  // would report here.
  const std::vector<EnvChange> bare = {{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"SDL_VIDEODRIVER", {}}};
  struct Case {
    const char* name;
    std::vector<EnvChange> env;
  } cases[] = {
      {"no display set", {}},
      {"x11 asked for without an X server", {{"SDL_VIDEODRIVER", "x11"}}},
  };
  for (const Case& c : cases) {
    std::vector<EnvChange> env = bare;
    env.insert(env.end(), c.env.begin(), c.env.end());
    ProcessResult r = RunBogwood({"--frames", "3", "--data-dir", dir.File("data")}, env);
    EXPECT_EQ(r.exitCode, 1) << c.name << ": " << r.err;
    EXPECT_EQ(r.err.rfind("bogwood: no display to open a window on (", 0), 0u) << c.name << ": " << r.err;
    EXPECT_NE(r.err.find("; use --headless to run without one\n"), std::string::npos) << c.name << ": " << r.err;
    EXPECT_EQ(Lines(r.err), 1) << c.name << ": " << r.err;
  }
}

}  // namespace
}  // namespace bw::test
