#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/support/ProcessRunner.h"

namespace bw::test {
namespace {

// The drive test track under the autopilot: down the lane at about 40 km/h, through all three
// gates (the last 300 m on), and the drive reported when the run ends. A test track is no level:
// the save store is left as it was.
TEST(DriveTrackRun, TheAutopilotDrivesThroughEveryGateAndReportsTheDrive) {
  TempDir dir;
  ProcessResult r = RunBogwood({"--headless", "--autopilot", "--scene", "DriveBench", "--seconds", "40", "--data-dir",
                                dir.File("data"), "--log", dir.File("log.txt"), "--print-store"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(r.out, m,
                                std::regex(R"(drive: speed_kmh=([0-9.]+) distance=([0-9.]+) triggers=(\d+) heat=(\d+))")))
      << r.out;
  const double speed = std::stod(m[1]), distance = std::stod(m[2]);
  EXPECT_GT(speed, 30.0) << "the mean over the run, the start from standstill included";
  EXPECT_LT(speed, 42.0);
  EXPECT_GT(distance, 330.0);
  EXPECT_EQ(m[3], "3");
  EXPECT_GT(std::stoi(m[4]), 0) << "the engine heats under throttle";
  EXPECT_EQ(r.out.find("Stage\t"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("PlayedLastlevel\t"), std::string::npos) << r.out;
  EXPECT_TRUE(r.err.empty()) << r.err;
}

}  // namespace
}  // namespace bw::test
