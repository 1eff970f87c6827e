#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/StartedLevelTest.h"
#include "vehicle/ZVC_PedalRegistry.h"
#include "vehicle/ZVC_SteeringWheel.h"

namespace bw::game {
namespace {

// Level 1's real driving screen, worked through pointer events as a player's fingers work it.
class SteeringMethodTest : public test::StartedLevelTest {
 protected:
  void Step() {
    world().PostInputAction([this] { events.Process(); });
    level.tw.Step();
  }
  void RunFor(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += test::TestWorld::kFrame) Step();
  }
  void Pointer(PointerPhase phase, Vector2 at) { world().input().QueuePointer({1, at, phase}); }
  Vector2 CentreOf(const char* name) { return level.Object(name).GetComponent<RectTransform>()->CanvasRect().center(); }

  // Turns right with the control the method shows, for a second, and lets go: the wheel dragged
  // from its top a quarter round, the right button held, the device turned to half its travel.
  // The steer it gave.
  float SteerRightFor(int method) {
    float steer = 0.f;
    if (method == 0) {
      const Vector2 c = CentreOf("SteeringWheel");
      const float r = 0.8f * level.Object("SteeringWheel").GetComponent<vehicle::ZVC_SteeringWheel>()->radius();
      Pointer(PointerPhase::Down, c + Vector2{0, r});
      Pointer(PointerPhase::Move, c + Vector2{r * std::sqrt(0.5f), r * std::sqrt(0.5f)});
      Pointer(PointerPhase::Move, c + Vector2{r, 0});
      RunFor(1.0);
      steer = truck().steerInput;
      Pointer(PointerPhase::Up, c + Vector2{r, 0});
    } else if (method == 1) {
      Pointer(PointerPhase::Down, CentreOf("Right"));
      RunFor(1.0);
      steer = truck().steerInput;
      Pointer(PointerPhase::Up, CentreOf("Right"));
    } else {
      world().input().QueueAxis(Axis::Steer, 0.5f, Device::Tilt);
      RunFor(1.0);
      steer = truck().steerInput;
      world().input().QueueAxis(Axis::Steer, 0.f, Device::Tilt);
    }
    RunFor(1.0);
    return steer;
  }

  EventSystem events{world()};
};

// The options panel switching methods while the level runs: the chosen control shows in the
// next frame and steers, the others are gone; any value but 0 and 1 is tilt, with a warning for
// one that is not a method at all.
TEST_F(SteeringMethodTest, AMethodChosenWhileTheLevelRunsTakesOverAtOnce) {
  EXPECT_TRUE(level.Shown("SteeringWheel")) << "the wheel by default";
  EXPECT_FALSE(level.Shown("Left"));
  struct Case {
    int x;
    bool wheel, buttons, warned;
    int steersLike;  // the method it steers by
  } cases[] = {{1, false, true, false, 1}, {0, true, false, false, 0}, {2, false, false, false, 2},
               {7, false, false, true, 2}, {0, true, false, false, 0}, {-1, false, false, true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("method " + std::to_string(c.x));
    const int warnings = world().log().Count("steering method", LogLevel::Warning);
    truck().SteerMethod(c.x);
    Step();
    EXPECT_EQ(level.Shown("SteeringWheel"), c.wheel);
    EXPECT_EQ(level.Shown("Left"), c.buttons);
    EXPECT_EQ(level.Shown("Right"), c.buttons);
    EXPECT_EQ(world().log().Count("steering method", LogLevel::Warning) - warnings, c.warned ? 1 : 0);
    EXPECT_GT(SteerRightFor(c.steersLike), 0.3f);
    EXPECT_EQ(truck().steerInput, 0.f) << "straight again once let go";
  }
}

}  // namespace
}  // namespace bw::game
