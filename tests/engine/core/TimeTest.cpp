#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace bw::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Fixed steps due in a frame, stopped well past any the clock should allow.
int FixedStepsIn(Time& time, double delta) {
  time.BeginFrame(delta);
  int steps = 0;
  while (steps <= 1'000'000 && time.NextFixedStep()) ++steps;
  time.EndFixedSteps();
  return steps;
}

// Whatever the clock is handed, its figures stay finite and a frame's fixed steps stay few.
TEST(Time, FiguresThatWouldStallTheClockAreClampedOrRefusedAndToldOnce) {
  struct Case {
    const char* name;
    std::function<void(Time&)> hand;  // what the clock is handed
    double frame;                     // then frames of this delta
  } cases[] = {
      {"frame not a number", [](Time&) {}, kNaN},
      {"frame infinite", [](Time&) {}, kInf},
      {"frame negative", [](Time&) {}, -1},
      {"fixed step not a number", [](Time& t) { t.SetFixedDeltaTime(NAN); }, 1.0 / 60},
      {"fixed step zero", [](Time& t) { t.SetFixedDeltaTime(0); }, 1.0 / 60},
      {"fixed step a billionth", [](Time& t) { t.SetFixedDeltaTime(1e-9f); }, 1.0 / 60},
      {"time scale not a number", [](Time& t) { t.SetTimeScale(NAN); }, 1.0 / 60},
      {"time scale infinite", [](Time& t) { t.SetTimeScale(INFINITY); }, 0},
      {"frame cap infinite", [](Time& t) { t.SetMaximumDeltaTime(INFINITY); }, 1e9},
      {"frame cap not a number", [](Time& t) { t.SetMaximumDeltaTime(NAN); }, 1.0 / 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Time time;
    c.hand(time);
    EXPECT_LE(FixedStepsIn(time, c.frame), 10'000);
    EXPECT_NE(time.TakeComplaint(), "") << "said when it happens";
    EXPECT_LE(FixedStepsIn(time, c.frame), 10'000);
    EXPECT_EQ(time.TakeComplaint(), "") << "said once";
    for (double figure : {time.realtimeSinceStartup(), time.timeAsDouble(), double(time.deltaTime()),
                          double(time.fixedDeltaTime()), double(time.timeScale()), double(time.maximumDeltaTime())})
      EXPECT_TRUE(std::isfinite(figure)) << figure;
    EXPECT_GT(time.fixedDeltaTime(), 0.f);
  }
}

TEST(Time, UsableFiguresAreTakenAsGivenWithoutAWord) {
  Time time;
  time.SetFixedDeltaTime(0.01f);
  time.SetTimeScale(0.5f);
  time.SetMaximumDeltaTime(0.5f);
  EXPECT_EQ(FixedStepsIn(time, 0.1), 5);
  EXPECT_EQ(FixedStepsIn(time, 0), 0) << "a frame may take no time";
  EXPECT_DOUBLE_EQ(time.realtimeSinceStartup(), 0.1);
  // A real clock's first frame can measure next to nothing; a second still ends within a million.
  for (int i = 0; i < 2; ++i) time.BeginFrame(1e-300);
  EXPECT_DOUBLE_EQ(time.realtimeSinceStartup(), 0.1 + 2 * Time::kShortestFrame);
  EXPECT_EQ(time.TakeComplaint(), "");
}

// The frame that used to spin for ever in its fixed steps now ends, with one warning in the log.
TEST(Time, TheWorldLogsARefusedFrameTimeOnce) {
  WorldOptions options;
  options.echoLog = false;
  options.captureLog = true;
  World world(options);
  for (int i = 0; i < 3; ++i) world.Frame(kNaN);
  world.Frame(1.0 / 60);
  EXPECT_EQ(world.log().Count("frame time of nan", LogLevel::Warning), 1);
  EXPECT_NEAR(world.time().realtimeSinceStartup(), 1.0 / 60, 1e-12);
}

}  // namespace
}  // namespace bw::test
