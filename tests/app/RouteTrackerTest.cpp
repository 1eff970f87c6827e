#include "app/RouteTracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace bw::app {
namespace {

constexpr float kWheelbase = 4.5f;
constexpr float kLookahead = 8.f;

struct SteerCase {
  const char* name;
  Vector3 position;
  Vector3 forward;
  float atLeast, atMost;  // degrees, positive to the right
};

void PrintTo(const SteerCase& c, std::ostream* out) { *out << c.name; }

class RouteTrackerSteerTest : public testing::TestWithParam<SteerCase> {};

// The path runs north along x = 0 (+z forward, +x to the right).
TEST_P(RouteTrackerSteerTest, SteersTowardsThePath) {
  const SteerCase& c = GetParam();
  RouteTracker tracker({0, 0, 0}, {{0, 0, 50}, {0, 0, 100}});
  tracker.Update(c.position);
  const float angle = tracker.SteerAngle(c.position, c.forward, kWheelbase, kLookahead);
  EXPECT_GE(angle, c.atLeast);
  EXPECT_LE(angle, c.atMost);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RouteTrackerSteerTest,
    testing::Values(SteerCase{"OnThePathStraightOn", {0, 0, 10}, {0, 0, 1}, -0.01f, 0.01f},
                    SteerCase{"LeftOfThePathTurnsRight", {-2, 0, 10}, {0, 0, 1}, 5.f, 45.f},
                    SteerCase{"RightOfThePathTurnsLeft", {2, 0, 10}, {0, 0, 1}, -45.f, -5.f},
                    // Heading east, the path ahead lies to the left.
                    SteerCase{"CrossingThePathTurnsLeft", {0, 0, 10}, {1, 0, 0}, -90.f, -20.f},
                    SteerCase{"FacingBackFullLock", {0, 0, 10}, {0.1f, 0, -1}, -90.f, -90.f},
                    // Height and pitch play no part: the ground plane alone counts.
                    SteerCase{"UphillIsStillStraight", {0, 7, 10}, {0, 0.5f, 1}, -0.01f, 0.01f},
                    // Past the last waypoint the path goes on straight.
                    SteerCase{"BeyondTheEndStraightOn", {0, 0, 130}, {0, 0, 1}, -0.01f, 0.01f}),
    [](const testing::TestParamInfo<SteerCase>& info) { return std::string(info.param.name); });

TEST(RouteTracker, AimsAlongTheBendAndMovesOnPastEachWaypoint) {
  // North 20 m, then east.
  RouteTracker tracker({0, 0, 0}, {{0, 0, 20}, {30, 0, 20}});
  const Vector3 aim = tracker.AimPoint({0, 0, 16}, kLookahead);
  EXPECT_NEAR(aim.x, 4.f, 1e-4f);
  EXPECT_NEAR(aim.z, 20.f, 1e-4f);
  EXPECT_GT(tracker.SteerAngle({0, 0, 16}, {0, 0, 1}, kWheelbase, kLookahead), 10.f);

  EXPECT_EQ(tracker.segment(), 0u);
  tracker.Update({0.5f, 0, 21});  // abreast of the corner
  EXPECT_EQ(tracker.segment(), 1u);
  tracker.Update({0, 0, 0});  // progress is never undone
  EXPECT_EQ(tracker.segment(), 1u);
}

TEST(RouteTracker, RepeatedOrSingleWaypointsStillGiveAHeading) {
  RouteTracker repeated({0, 0, 0}, {{0, 0, 0}, {0, 0, 30}, {0, 0, 30}});
  EXPECT_NEAR(repeated.SteerAngle({0, 0, 5}, {0, 0, 1}, kWheelbase, kLookahead), 0.f, 0.01f);
  RouteTracker onTheSpot({3, 0, 3}, {{3, 0, 3}});
  EXPECT_NEAR(onTheSpot.SteerAngle({3, 0, 3}, {0, 0, 1}, kWheelbase, kLookahead), 0.f, 0.01f);
}

}  // namespace
}  // namespace bw::app
