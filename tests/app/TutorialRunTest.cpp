#include <gtest/gtest.h>

#include <string>

#include "tests/support/ProcessRunner.h"

namespace bw::test {
namespace {

// Level 1 from a fresh store as a player takes its lessons, in real time from the start of the
// run. Stage 0 starts parked: the knob to D, the gas down the road past the drive-mode lesson
// (10 m past the signpost) into the finish. Stages 1 to 3 are skipped with "n". Stage 4: the
// gas up to the crane lesson and short of the fallen pine, the brake, the knob to P, HOOK and a
// tree's marker, the winch eased to 0.99 and then pushed home.
constexpr const char* kLessons = R"script(0.3 print tutotorqanlat
0.5 slider GearSlider 3
0.7 hold Gas 14
6.5 print tutotorqanlat
14.0 press NextLevel
16.0 key n
17.0 press NextLevel
19.0 key n
20.0 press NextLevel
22.0 key n
23.0 press NextLevel
25.0 print HookHint
25.0 slider GearSlider 3
25.2 hold Gas 6.8
31.0 print HookHint
32.0 hold Brake 2.5
34.6 slider GearSlider 0
35.0 press HookButton
35.2 print HookHint
36.5 press "TreeMarker(Clone)"
37.5 print Wrench
38.0 slider Power 0.99
38.5 print HookTutorial
39.0 slider Power 1
39.5 print HookTutorial
)script";

bool Logged(const std::string& log, const std::string& line) { return log.find(line) != std::string::npos; }

TEST(TutorialRun, BothLessonsTakenInOrderOpenLevelTwo) {
  TempDir dir;
  ProcessResult r = RunBogwood({"--headless", "--scene", "2", "--data-dir", dir.File("data"), "--script",
                                dir.Write("lessons.txt", kLessons), "--seconds", "40", "--log", dir.File("log.txt"),
                                "--print-store"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
  const std::string log = ReadFile(dir.File("log.txt"));
  const std::string driveMode = "print tutotorqanlat active=";
  ASSERT_NE(log.find(driveMode + "1"), std::string::npos) << "explained on the way to stage 0's finish\n" << log;
  EXPECT_LT(log.find(driveMode + "0"), log.find(driveMode + "1")) << "not before the truck drove in";
  const std::string hookHint = "print HookHint active=";
  const size_t hidden = log.find(hookHint + "0");
  const size_t shown = log.find(hookHint + "1");
  ASSERT_NE(shown, std::string::npos) << "shown from the crane lesson's volume\n" << log;
  EXPECT_LT(hidden, shown) << "hidden until the truck drove in";
  EXPECT_NE(log.find(hookHint + "0", shown), std::string::npos) << "hidden once the search opened";
  EXPECT_TRUE(Logged(log, "print Wrench active=1")) << "a tree hangs on the hook\n" << log;
  EXPECT_TRUE(Logged(log, "print HookTutorial active=1")) << "0.99 is not home yet\n" << log;
  EXPECT_TRUE(Logged(log, "print HookTutorial found=0")) << "the lesson is over once the winch is home\n" << log;
  EXPECT_NE(r.out.find("Level2\tint\t0\n"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace bw::test
