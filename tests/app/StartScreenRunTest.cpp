#include <gtest/gtest.h>

#include <string>

#include "tests/support/ProcessRunner.h"

namespace bw::test {
namespace {

// The start screen in the real executable, by script: the start button, the loading bar held up,
// the panel that lets the player in (its button answers after a moment), then the main menu. The
// music is on from the start and its panel stores the default volume.
TEST(StartScreenRun, TheStartButtonLeadsThroughTheLoadingBarAndTheEnterPanelToTheMainMenu) {
  TempDir dir;
  const std::string script = dir.Write("s.txt",
                                       "0.5 print StartButton\n0.5 press StartButton\n1.5 print LoadingPanel\n"
                                       "3.0 print PauseInfo\n3.0 press QP_ContinueButton\n3.5 print PausePanel\n"
                                       "5.0 press QP_ContinueButton\n5.5 print PausePanel\n5.5 print NewGameButton\n");
  ProcessResult r = RunBogwood({"--headless", "--data-dir", dir.File("data"), "--script", script, "--seconds", "6",
                                "--log", dir.File("log.txt"), "--print-store"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string log = ReadFile(dir.File("log.txt"));
  size_t at = 0;
  for (const char* line : {"print StartButton active=1", "print LoadingPanel active=1", "BGM 开启",
                           "ShowOPPO", "ShowVIVO", "print PauseInfo active=1 text=\"进入游戏\"",
                           "print PausePanel active=1",  // the first press came too soon
                           "print PausePanel active=0", "print NewGameButton active=1"}) {
    SCOPED_TRACE(line);
    const size_t found = log.find(line, std::string(line) == "BGM 开启" ? 0 : at);
    ASSERT_NE(found, std::string::npos) << log;
    if (std::string(line) != "BGM 开启") at = found;
  }
  EXPECT_NE(r.out.find("BGM_TYPE\tint\t1\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("BGM_VOLUME_TYPE\tint\t6\n"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace bw::test
