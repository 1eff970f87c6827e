/*
 * Drives the camera rig through its views, pointer drags and easing on the game's truck, and reads
 * the result from the rig's transforms, the follower and the sidestep. ActiveSelector picks a view
 * by number and CamChanger steps from the current one to the next. StartCounting and StopCount
 * bracket a drag, which turns CamRotator. Pointer and key events are only queued, so a test has to
 * step the world before it can see their effect. The cases in a table share one rig, so each
 * begins by putting it into a known state.
 */
#include "game/camera/Camer.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/render/SmoothFollow.h"
#include "game/camera/CamCover.h"
#include "tests/engine/core/Approx.h"
#include "tests/game/logging/CraneLevel.h"

namespace bw::game {
namespace {

using test::CraneLevel;
using test::Near;
using test::SameRotation;

constexpr float kFrame = static_cast<float>(test::TestWorld::kFrame);

// The game's own truck with its camera points and crew, and the levels' main camera.
class TruckRig : public ::testing::Test {
 protected:
  Camer& rig() { return crane.rig(); }
  SmoothFollow& follow() { return *rig().smooth; }
  float yaw() { return rig().CamRotator->localEulerAngles().y; }
  void SetYaw(float degrees) { rig().CamRotator->SetLocalEulerAngles({0, degrees, 0}); }
  // The height stays at 300, so a drag in these tests is purely sideways.
  void PointerAt(float x, PointerPhase phase) { crane.world().input().QueuePointer({0, {x, 300}, phase}); }

  CraneLevel crane{CraneLevel::Truck::Game};
};

// The two points are compared in world space, so the check holds whatever their parents are.
TEST(CamerStart, TheHighPointTakesTheSearchPose) {
  CraneLevel crane;  // its high point is authored elsewhere
  const Camer& rig = crane.rig();
  ASSERT_TRUE(rig.CamTop && rig.HeadSearch);
  EXPECT_TRUE(Near(rig.CamTop->position(), rig.HeadSearch->position()));
  EXPECT_TRUE(SameRotation(rig.CamTop->rotation(), rig.HeadSearch->rotation()));
}

TEST_F(TruckRig, StartsInTheChaseViewWithASpareHeadBelowTheDriversEyes) {
  const Camer& r = rig();
  ASSERT_TRUE(r.CamObj && r.CamRotator && r.CamSol && r.DriverHead && r.smooth && r.cover());
  EXPECT_EQ(r.CamRotator.get(), r.CamObj->GetChild(0));
  EXPECT_EQ(r.Target, r.CamSol);
  EXPECT_EQ(r.lastState, Camer::kChase);
  EXPECT_TRUE(follow().enabled());
  EXPECT_FLOAT_EQ(follow().distance, 2.35f);
  EXPECT_FLOAT_EQ(follow().height, 1.38f);
  EXPECT_TRUE(r.cover()->work);

  ASSERT_TRUE(r.headyedek);
  const Transform& spare = r.headyedek->transform();
  EXPECT_EQ(spare.parent(), &crane.level.truck().transform()) << "the root of the driver's head point";
  // The offset is straight down in world terms, while the zero local rotation below makes the
  // spare point face the way the truck does.
  EXPECT_TRUE(Near(spare.position(), r.DriverHead->position() - Vector3(0, 0.4f, 0), 0.02f));
  EXPECT_TRUE(SameRotation(spare.localRotation(), Quaternion::identity()));
}

TEST_F(TruckRig, EachViewSetsItsPointFollowerAndParents) {
  // The values of both enums index the arrays in the loop, so their order must match: Point picks
  // from wanted, Follow from d and h. Same and Kept pick what was recorded just before the switch.
  enum Point { Sol, Top, Search, None, Same };
  enum Follow { Chase, Close, Kept };
  struct Case {
    const char* name;
    int from, x;
    bool headShown;
    Point target;
    bool follows;
    int lastState;
    Follow follow;
  } cases[] = {
      {"chase", Camer::kHigh, 0, true, Sol, true, 0, Chase},
      {"high", Camer::kChase, 1, true, Top, true, 1, Close},
      {"search after the high view", Camer::kHigh, 2, true, Search, true, 1, Close},
      {"search after the cab", Camer::kCab, 2, true, Search, true, 3, Close},
      {"cab", Camer::kChase, 3, true, None, false, 3, Kept},
      {"cab with the driver's head hidden", Camer::kChase, 3, false, None, false, 3, Kept},
      {"chase from the cab", Camer::kCab, 0, true, Sol, true, 0, Chase},
      {"another number after the high view", Camer::kHigh, 5, true, Same, true, 5, Kept},
      {"another number after the cab", Camer::kCab, 7, true, Same, true, 7, Kept},
  };
  Camer& r = rig();
  Transform& cam = crane.camera();
  GameObject& head = r.DriverHead->gameObject();
  for (const Case& c : cases) {
    r.ActiveSelector(c.from);
    // Hidden only after the starting view is set and before the tested one, because the seat is
    // chosen during the call that enters the cab.
    head.SetActive(c.headShown);
    // Cleared so that a true value afterwards can only come from the tested call; a start in the
    // chase view would have left it set.
    r.cover()->work = false;
    const Ref<Transform> before = r.Target;
    const float distance = follow().distance, height = follow().height;

    r.ActiveSelector(c.x);

    const Ref<Transform> wanted[] = {r.CamSol, r.CamTop, r.HeadSearch, {}, before};
    EXPECT_EQ(r.Target, wanted[c.target]) << c.name;
    EXPECT_EQ(follow().enabled(), c.follows) << c.name;
    EXPECT_EQ(r.lastState, c.lastState) << c.name;
    EXPECT_EQ(r.cover()->work, c.x == Camer::kChase) << c.name;
    // Kept compares with the values from before the call. After the high view, for example,
    // another number must leave 1.5 and 0.5 as they were.
    const float d[] = {2.35f, 1.5f, distance}, h[] = {1.38f, 0.5f, height};
    EXPECT_FLOAT_EQ(follow().distance, d[c.follow]) << c.name;
    EXPECT_FLOAT_EQ(follow().height, h[c.follow]) << c.name;
    if (c.x == Camer::kChase) {
      // The case that comes from the cab is the telling one, since there the camera was a child of
      // the rotator and has to be let go.
      EXPECT_EQ(cam.parent(), nullptr) << c.name;
    }
    if (c.x == Camer::kCab) {
      // The camera rides the rotator, the rig sits on the driver's eyes (or the spare point).
      EXPECT_EQ(cam.parent(), r.CamRotator.get()) << c.name;
      const Transform* seat = c.headShown ? r.DriverHead.get() : &r.headyedek->transform();
      EXPECT_EQ(r.CamObj->parent(), seat) << c.name;
      // The parents are checked straight after the call, the local poses a frame later, so a
      // per-frame update that pushed the camera or the rig off its seat would show.
      crane.Step();
      EXPECT_TRUE(Near(cam.localPosition(), Vector3::zero())) << c.name;
      EXPECT_TRUE(SameRotation(cam.localRotation(), Quaternion::identity())) << c.name;
      EXPECT_TRUE(Near(r.CamObj->localPosition(), Vector3::zero())) << c.name;
      EXPECT_TRUE(SameRotation(r.CamObj->localRotation(), Quaternion::identity())) << c.name;
    }
    // Otherwise a later case that starts in the cab would be seated on the spare point.
    head.SetActive(true);
  }
}

TEST_F(TruckRig, TheCameraControlGoesChaseHighCabAndLeavesTheSearchView) {
  struct Case {
    const char* name;
    int from, to;
  } cases[] = {
      {"chase to high", Camer::kChase, Camer::kHigh},
      {"high to cab", Camer::kHigh, Camer::kCab},
      {"cab to chase", Camer::kCab, Camer::kChase},
      {"search stays", Camer::kSearch, Camer::kSearch},
  };
  Camer& r = rig();
  for (const Case& c : cases) {
    // The search view does not write lastState, so passing through the chase view first is what
    // makes kChase the expected value in the search case.
    r.ActiveSelector(Camer::kChase);
    r.ActiveSelector(c.from);
    r.CamChanger();
    // Listed in the order of the view numbers, as c.to is the index; the empty entry is the cab,
    // which has no point to ease to.
    const Ref<Transform> wanted[] = {r.CamSol, r.CamTop, r.HeadSearch, {}};
    EXPECT_EQ(r.Target, wanted[c.to]) << c.name;
    EXPECT_EQ(follow().enabled(), c.to != Camer::kCab) << c.name;
    EXPECT_EQ(r.lastState, c.to == Camer::kSearch ? Camer::kChase : c.to) << c.name;
    // Any press stops the sidestep; the chase view it lands on starts it again.
    if (c.to != Camer::kChase) {
      EXPECT_FALSE(r.cover()->work) << c.name;
    }
  }

  // From the chase view CamChanger would go to the high view, so landing in the cab shows that the
  // key takes its own way there.
  r.ActiveSelector(Camer::kChase);
  crane.world().input().QueueKeyDown("x");
  crane.Step();
  EXPECT_EQ(r.lastState, Camer::kCab) << "the x key";
  EXPECT_FALSE(r.Target) << "the x key";
}

TEST_F(TruckRig, ADragSwingsTheViewAndTheCabHoldsItBetweenThePillars) {
  // Each frame the view turns by the pointer's move to the left since the frame before, in
  // pixels, times the frame time, in degrees; a pointer held still turns it no further.
  struct Case {
    const char* name;
    int view;
    float yaw, pixels;  // the pointer's move to the left
    int frames;         // held there, a 60th of a second each
    // With a frame of a 60th of a second, 600 pixels make 10 degrees and 480 make 8. In the cab 30
    // + 8 stops at 35 and 330 - 8 stops at 325. From 0 a move of -600 would reach 350 but is held
    // at 359, and 200 lies outside the window, so it goes on to 210.
    float expected;
  } cases[] = {
      {"chase, to the left", Camer::kChase, 0, 600, 1, 10},
      {"chase, to the right past ahead", Camer::kChase, 5, -600, 1, 355},
      {"chase, freely round", Camer::kChase, 30, 480, 1, 38},
      {"chase, held still after a move", Camer::kChase, 0, 120, 30, 2},
      {"cab, inside the window", Camer::kCab, 10, 600, 1, 20},
      {"cab, at the left pillar", Camer::kCab, 30, 480, 1, 35},
      {"cab, at the right pillar", Camer::kCab, 330, -480, 1, 325},
      {"cab, a little right of ahead", Camer::kCab, 0, -30, 1, 359.5f},
      {"cab, a degree right of ahead at most from there", Camer::kCab, 0, -600, 1, 359},
      {"cab, held still after a move to the right", Camer::kCab, 10, -240, 60, 6},
      {"cab, looking back is not held", Camer::kCab, 200, 600, 1, 210},
  };
  Camer& r = rig();
  for (const Case& c : cases) {
    r.ActiveSelector(c.view);
    PointerAt(640, PointerPhase::Down);
    // The press is taken in before counting starts, so the first counted move is measured from
    // 640.
    crane.Step();
    r.StartCounting();
    SetYaw(c.yaw);
    PointerAt(640 - c.pixels, PointerPhase::Move);
    crane.Step(c.frames);
    // DeltaAngle compares round the circle, so -5 and 355 count as the same yaw.
    EXPECT_NEAR(mathf::DeltaAngle(c.expected, yaw()), 0.f, 0.01f) << c.name << ": yaw " << yaw();
    r.StopCount();
    PointerAt(640 - c.pixels, PointerPhase::Up);
    crane.Step();
  }
}

// The turn starts 3 s after StopCount. The runs of 2.9 and 0.6 s end 0.5 s into it, which at 40
// degrees a second is 20 degrees: 170 falls to 150, while 190 rises to 210 because going on
// through 360 is shorter.
TEST_F(TruckRig, ThreeSecondsAfterADragTheViewTurnsBackTheShorterWay) {
  struct Case {
    const char* name;
    float yaw, halfSecondOn;  // at the release, half a second into the turn
  } cases[] = {
      {"from the left", 100, 80},
      {"from just short of behind", 170, 150},
      {"from just past behind", 190, 210},
      {"from the right", 300, 320},
  };
  Camer& r = rig();
  for (const Case& c : cases) {
    PointerAt(640, PointerPhase::Down);
    crane.Step();
    r.StartCounting();
    SetYaw(c.yaw);
    crane.RunFor(1);  // held still: the wait starts at the release
    r.StopCount();
    PointerAt(640, PointerPhase::Up);
    crane.RunFor(2.9);
    EXPECT_NEAR(mathf::DeltaAngle(c.yaw, yaw()), 0.f, 0.01f) << c.name << ": still waiting";
    crane.RunFor(0.6);
    EXPECT_NEAR(mathf::DeltaAngle(c.halfSecondOn, yaw()), 0.f, 1.5f)
        << c.name << ": 40 degrees a second, yaw " << yaw();
    // The longest way left is 150 degrees, which takes 3.75 s, so 4 s are enough for each case.
    crane.RunFor(4);
    EXPECT_NEAR(mathf::DeltaAngle(0, yaw()), 0.f, 0.01f) << c.name << ": straight ahead again";
  }
}

TEST_F(TruckRig, TheRigEasesOntoItsPointAndSettlesWhenClose) {
  struct Case {
    const char* name;
    float off, turned;  // metres from the point, degrees round from its facing
    // One frame takes off 5 times the frame time of the distance and 10 times that of the angle: 2
    // m become about 1.83 and 30 degrees become 25. Close values drop to 0 at once, distance and
    // angle each on its own.
    float leftOff, leftTurned;
  } cases[] = {
      {"far and turned", 2, 30, 2 * (1 - 5 * kFrame), 30 * (1 - 10 * kFrame)},
      {"close and nearly aligned", 0.04f, 2.5f, 0, 0},
      {"far, nearly aligned", 1, 2.5f, 1 * (1 - 5 * kFrame), 0},
      {"close, turned", 0.04f, 20, 0, 20 * (1 - 10 * kFrame)},
  };
  Camer& r = rig();
  GameObject& point = crane.world().CreateGameObject("Point");
  point.transform().SetPositionAndRotation({20, 5, -10}, Quaternion::Euler(0, 40, 0));
  r.Target = point.transform();
  for (const Case& c : cases) {
    const Vector3 aim = point.transform().position();
    // The vector (0.6, 0, 0.8) has length 1, so off is the distance in metres.
    r.CamObj->SetPositionAndRotation(aim + Vector3(0.6f, 0, 0.8f) * c.off,
                                     point.transform().rotation() * Quaternion::Euler(0, c.turned, 0));
    crane.Step();
    EXPECT_NEAR(Vector3::Distance(r.CamObj->position(), aim), c.leftOff, 2e-3f) << c.name;
    EXPECT_NEAR(Quaternion::Angle(r.CamObj->rotation(), point.transform().rotation()), c.leftTurned, 0.05f) << c.name;
  }
}

}  // namespace
}  // namespace bw::game
