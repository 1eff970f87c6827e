#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ProcessRunner.h"

namespace bw::test {
namespace {

// Heavy mode, knob at N, gas held from 0.5 s: the engine gains 4 heat units a second and never
// moves the truck. Every second from 100 s the script prints the warning label and the failure
// panel, so the log tells when each changed.
std::string OverheatScript(const std::string& extra) {
  std::ostringstream s;
  s << "0.2 slider TorqShift 1\n0.3 slider GearSlider 2\n0.5 hold Gas 300\n" << extra;
  for (int t = 100; t <= 200; ++t) s << t << " print DangerText\n" << t << " print FailedObj\n";
  return s.str();
}

struct Timeline {
  std::vector<std::string> danger;  // the label's text, one per second from 100 s
  std::vector<bool> failed;         // the failure panel shown
};

Timeline Read(const std::string& log) {
  Timeline t;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    if (line.find("print DangerText active=1 text=\"Danger\"") != std::string::npos) t.danger.push_back("Danger");
    else if (line.find("print DangerText active=1 text=\"\"") != std::string::npos) t.danger.push_back("");
    else if (line.find("print FailedObj active=") != std::string::npos)
      t.failed.push_back(line.find("active=1") != std::string::npos);
  }
  return t;
}

Timeline RunOverheat(const std::string& extra) {
  TempDir dir;
  const std::string script = dir.Write("heat.txt", OverheatScript(extra));
  ProcessResult r = RunBogwood({"--headless", "--scene", "2", "--data-dir", dir.File("data"), "--script", script,
                                "--seconds", "200.5", "--log", dir.File("log.txt")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  Timeline t = Read(ReadFile(dir.File("log.txt")));
  EXPECT_EQ(t.danger.size(), 101u);
  EXPECT_EQ(t.failed.size(), 101u);
  return t;
}

int FirstSecond(const std::vector<std::string>& v, const std::string& what) {
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i] == what) return 100 + static_cast<int>(i);
  return -1;
}

int FirstSecond(const std::vector<bool>& v) {
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i]) return 100 + static_cast<int>(i);
  return -1;
}

TEST(OverheatRun, HeavyModeAtNWithTheGasHeldWarnsPast450AndFailsPast500) {
  Timeline t = RunOverheat("");
  // 450 is passed about 113 s after the gas went down (the engine is started first and the pedal
  // takes a moment to go all the way); 500 comes 12.5 s later and the panel 2 s after that.
  const int warned = FirstSecond(t.danger, "Danger");
  EXPECT_GE(warned, 113);
  EXPECT_LE(warned, 116);
  for (int s = warned; s <= 200; ++s) EXPECT_EQ(t.danger[s - 100], "Danger") << s;
  const int failed = FirstSecond(t.failed);
  EXPECT_NEAR(failed - warned, 14.5, 1.0);
  for (int s = failed; s <= 200; ++s) EXPECT_TRUE(t.failed[s - 100]) << s;
}

TEST(OverheatRun, PuttingTheKnobToPAtTheWarningClearsItAndTheStageNeverFails) {
  // The warning shows at 114 s (see above); the knob goes to P half a second later.
  Timeline t = RunOverheat("114.5 slider GearSlider 0\n");
  EXPECT_EQ(FirstSecond(t.danger, "Danger"), 114);
  for (int s = 115; s <= 200; ++s) EXPECT_EQ(t.danger[s - 100], "") << s;
  EXPECT_EQ(FirstSecond(t.failed), -1);
}

}  // namespace
}  // namespace bw::test
