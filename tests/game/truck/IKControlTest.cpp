/*
 * Checks how the driver's right hand travels between its rest, the gear knob and the crank, and
 * what the pose pass then hands to the Animator. A request switches the target marker, a follow
 * marker closes in on that target frame by frame, and the IK pass pins the hand to the follow
 * marker. Most tests use a cab of bare markers and read targets and goals, stepping the world once
 * before they make a request. The last one puts a rigged driver in a real level and reads the hand
 * bone itself.
 */
#include "game/truck/IKControl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/visuals/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Store.h"
#include "engine/render/Animator.h"
#include "game/common/StoreKeys.h"
#include "game/logging/Hooker.h"
#include "tests/engine/core/Approx.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/TestWorld.h"

namespace bw::game {
namespace {

using test::Near;
using test::SameRotation;

// Sets every goal to a marked value before the character's own IK pass runs, so a test can see
// which goals the pass set and which it left alone.
class GoalPreset : public ComponentOf<GoalPreset> {
 public:
  // Neither 0 (let go) nor 1 (pinned), so a goal that the pass left alone can be told from both.
  // The position below likewise matches none of the cab's markers.
  static constexpr float kWeight = 0.3f;
  static constexpr Vector3 kAt{9, 9, 9};
  void OnAnimatorIK(int) override {
    Animator& a = *GetComponent<Animator>();
    // Goal rotations are not preset, which is why the pose test compares rotations for pinned
    // goals only.
    for (AvatarIKGoal g : {AvatarIKGoal::RightHand, AvatarIKGoal::LeftHand, AvatarIKGoal::RightFoot}) {
      a.SetIKPosition(g, kAt);
      a.SetIKPositionWeight(g, kWeight);
      a.SetIKRotationWeight(g, kWeight);
    }
    a.SetLookAtPosition(kAt);
    a.SetLookAtWeight(kWeight);
  }
};

// The driver with an Animator (no bones: these tests read the goals) and his cab markers.
struct Cab {
  // Members are initialised in the order they are declared, so the world has to come first. The
  // preset is added ahead of IKControl so that its values are in place when the control's pass
  // runs; the other way round it would overwrite the goals under test.
  test::TestWorld w;
  GameObject& driver = w->CreateGameObject("Driver");
  Animator& animator = driver.AddComponent<Animator>();
  GoalPreset& preset = driver.AddComponent<GoalPreset>();
  IKControl& ik = driver.AddComponent<IKControl>();

  Transform& Marker(const char* name, Vector3 at, Quaternion rotation = Quaternion::identity()) {
    Transform& t = w->CreateGameObject(name).transform();
    t.SetPositionAndRotation(at, rotation);
    return t;
  }

  // Markers the driver has in every cab; the optional ones when asked.
  explicit Cab(bool optionalMarkers = true) {
    driver.tag = "Driver";
    // The rest marker is tilted, so a rotation check cannot pass on a default of no rotation. The
    // follow marker starts at the origin and is brought onto the rest marker by the first step,
    // which the hand test asserts before measuring.
    ik.rightHandObj = &Marker("HandRest", {0.3f, 1.2f, 0.5f}, Quaternion::Euler(0, 0, 20));
    ik.RightHandFollow = &Marker("HandFollow", {});
    ik.GearKnob = &Marker("GearKnob", {0.6f, 0.9f, 0.4f}, Quaternion::Euler(40, 0, 0));
    ik.Crank = &Marker("Crank", {0.9f, 1.1f, 0.1f});
    if (optionalMarkers) {
      ik.leftHandObj = &Marker("LeftHandRest", {-0.3f, 1.2f, 0.5f});
      ik.lookObj = &Marker("LookAhead", {0, 1.5f, 10});
      ik.RightFootPos = &Marker("Pedal", {0.2f, 0.4f, 0.7f});
    }
  }

  // Called before the first step, if at all. Leaving it out gives a level without a Canvas object,
  // the case with no crane.
  void Hook(bool connected) {
    w->CreateGameObject("Canvas").AddComponent<Hooker>().Connected = connected;
  }
};

TEST(DriverReach, OneReachPerSecondToTheKnobThenBackToRestOrTheCrank) {
  struct Case {
    const char* name;
    bool canvas, connected;
    const char* after;
  } cases[] = {{"no crane in the level", false, false, "HandRest"},
               {"hook free", true, false, "HandRest"},
               {"hook holding a tree", true, true, "Crank"}};
  for (const Case& c : cases) {
    Cab cab;
    if (c.canvas) cab.Hook(c.connected);
    cab.w.Step();
    IKControl& ik = cab.ik;
    ik.ChangeGear();
    EXPECT_TRUE(ik.Changing) << c.name;
    EXPECT_EQ(ik.Target, ik.GearKnob) << c.name;
    // The checks fall at 0.95, 1.05 and 1.55 s after the first request, with the second made at
    // 0.5 s. If that one restarted the reach, Changing would still be set at 1.05 s; if it were
    // queued, the target would be the knob again at 1.55 s.
    cab.w.RunFor(0.5);
    ik.ChangeGear();  // dropped: a reach is under way
    cab.w.RunFor(0.45);
    EXPECT_EQ(ik.Target, ik.GearKnob) << c.name;
    EXPECT_TRUE(ik.Changing) << c.name;
    cab.w.RunFor(0.1);  // 1 s after the first request
    EXPECT_EQ(ik.Target->name(), c.after) << c.name;
    EXPECT_FALSE(ik.Changing) << c.name;
    cab.w.RunFor(0.5);  // the dropped request made no second reach
    EXPECT_EQ(ik.Target->name(), c.after) << c.name;
  }
}

TEST(DriverReach, TheCraneTakesAndGivesBackTheHand) {
  Cab cab;
  cab.w.Step();
  // Holding and releasing switch the target inside the call, so no step is needed before either
  // check.
  cab.ik.HoldCrank();
  EXPECT_EQ(cab.ik.Target, cab.ik.Crank);
  cab.ik.ReleaseCrank();
  EXPECT_EQ(cab.ik.Target, cab.ik.rightHandObj);
}

TEST(DriverReach, HidingTheDriverMidReachDoesNotBlockTheNextReach) {
  Cab cab;
  cab.w.Step();
  cab.ik.ChangeGear();
  cab.driver.SetActive(false);  // the lowest quality level hides him
  cab.w.RunFor(2.0);
  cab.driver.SetActive(true);
  // Checked before any further step, so the interrupted reach must already be undone when he is
  // shown again. A Changing flag left set would make the next request be dropped.
  EXPECT_FALSE(cab.ik.Changing);
  EXPECT_EQ(cab.ik.Target, cab.ik.rightHandObj);
  cab.ik.ChangeGear();
  EXPECT_EQ(cab.ik.Target, cab.ik.GearKnob);
}

TEST(DriverHand, FollowsItsTargetAFractionPerFrameAndSnapsTheLastFewCentimetres) {
  const Quaternion turned = Quaternion::Euler(0, 90, 0);
  // The fraction is 5 times the frame time, at most 1: 0.1 s gives 0.5, while 0.25 s would give
  // 1.25 and is capped. Distances 0.06 and 0.04 lie on either side of the snapping limit, so the
  // first covers only 5/60 of the way and the second all of it. At distance 0 the hand does not
  // turn either, though the target is rotated.
  struct Case {
    float distance;
    double dt;
    float fraction;  // of the way, in position and rotation
  } cases[] = {{1.f, 1.0 / 60, 5.f / 60}, {1.f, 0.1, 0.5f}, {1.f, 0.25, 1.f},
               {0.06f, 1.0 / 60, 5.f / 60}, {0.04f, 1.0 / 60, 1.f}, {0.f, 1.0 / 60, 0.f}};
  for (const Case& c : cases) {
    Cab cab;
    cab.w.Step();
    Transform& hand = *cab.ik.RightHandFollow;
    const Vector3 from = hand.position();
    const Quaternion fromRotation = hand.rotation();
    ASSERT_TRUE(Near(from, cab.ik.rightHandObj->position()));
    // Placing the target relative to the hand makes the distance exact, and the quarter turn makes
    // the expected angle 90 times the fraction, such as 45 degrees for 0.5.
    Transform& target = cab.Marker("Target", from + Vector3{c.distance, 0, 0}, turned * fromRotation);
    // Set directly rather than through ChangeGear, so no reach is under way that could change the
    // target back.
    cab.ik.Target = &target;
    cab.w.Step(1, c.dt);
    EXPECT_TRUE(Near(hand.position(), from + Vector3{c.distance * c.fraction, 0, 0}, 1e-5f)) << c.distance << " " << c.dt;
    EXPECT_NEAR(Quaternion::Angle(fromRotation, hand.rotation()), 90.f * c.fraction, 0.1f) << c.distance << " " << c.dt;
  }
}

TEST(DriverPose, PinsEachMarkerGivenAndLetsGoWithIKOff) {
  using G = AvatarIKGoal;
  constexpr float kPreset = GoalPreset::kWeight;
  // The preset weight in a row means that the pass must not touch that goal. With IK off only the
  // right hand and the look are let go; with a marker missing, its goal keeps the preset.
  struct Case {
    const char* name;
    bool ikActive, optionalMarkers;
    float right, left, foot, look;  // weights after the pass; 1 means pinned to its marker
  } cases[] = {{"IK off", false, true, 0.f, kPreset, kPreset, 0.f},
               {"every marker", true, true, 1.f, 1.f, 1.f, 1.f},
               {"no optional markers", true, false, 1.f, kPreset, kPreset, kPreset}};
  for (const Case& c : cases) {
    Cab cab(c.optionalMarkers);
    cab.ik.ikActive = c.ikActive;
    cab.w.Step(2);
    const Animator& a = cab.animator;
    const IKControl& ik = cab.ik;
    struct Goal {
      G goal;
      float weight;
      // Held as a reference to the control's own field, so a marker that was not given can be
      // listed too. It is followed only when the expected weight is 1, and then it is set.
      const Ref<Transform>& marker;
    } goals[] = {{G::RightHand, c.right, ik.RightHandFollow}, {G::LeftHand, c.left, ik.leftHandObj},
                 {G::RightFoot, c.foot, ik.RightFootPos}};
    for (const Goal& g : goals) {
      const int id = static_cast<int>(g.goal);
      EXPECT_EQ(a.GetIKPositionWeight(g.goal), g.weight) << c.name << " goal " << id;
      EXPECT_EQ(a.GetIKRotationWeight(g.goal), g.weight) << c.name << " goal " << id;
      if (g.weight == 1.f) {
        EXPECT_TRUE(Near(a.GetIKPosition(g.goal), g.marker->position())) << c.name << " goal " << id;
        EXPECT_TRUE(SameRotation(a.GetIKRotation(g.goal), g.marker->rotation())) << c.name << " goal " << id;
      } else {
        // This covers the right hand with IK off as well: its weight drops to 0, but its position
        // stays as preset.
        EXPECT_TRUE(Near(a.GetIKPosition(g.goal), GoalPreset::kAt)) << c.name << ": no goal set, goal " << id;
      }
    }
    EXPECT_EQ(a.GetLookAtWeight(), c.look) << c.name;
    const Vector3 lookAt = c.look == 1.f ? ik.lookObj->position() : GoalPreset::kAt;
    EXPECT_TRUE(Near(a.GetLookAtPosition(), lookAt)) << c.name;
  }
}

// The visible effect: the real truck's gear change moves the rigged driver's hand bone onto the
// knob and, after the reach, back onto the wheel.
TEST(DriverPose, TheTrucksGearChangeBringsTheHandBoneToTheKnobAndBack) {
  test::LevelFixture level;
  // Stored before the level starts, because the lowest quality level hides the driver whose hand
  // this test watches.
  level.store().SetInt(keys::kQlty, 2);
  level.StartLevel();
  World& world = *level.tw;
  ZVC_CarControllerV3& truck = level.truck();
  Animator& rig = content::HumanoidRig::Build(world, "Driver", &truck.transform());
  rig.gameObject().tag = "Driver";
  rig.transform().SetLocalPosition({-0.5f, 1.2f, 2.f});
  // The markers hang from the driver, who hangs from the truck, so they keep their place in the
  // cab if the truck moves.
  auto marker = [&](const char* name, Vector3 at) {
    Transform& t = world.CreateGameObject(name, &rig.transform()).transform();
    t.SetLocalPosition(at);
    return &t;
  };
  IKControl& ik = rig.gameObject().AddComponent<IKControl>();
  ik.rightHandObj = marker("WheelGrip", {0.1f, 0.6f, 0.42f});
  ik.RightHandFollow = marker("HandFollow", {});
  ik.GearKnob = marker("GearKnob", {0.45f, 0.35f, 0.3f});
  ik.Crank = marker("Crank", {0.6f, 0.5f, 0.f});
  // This link lets the truck's own gear change start the reach; the test itself never calls
  // ChangeGear.
  truck.Driver = &ik;
  level.tw.Step(2);
  const Transform& hand = *rig.rightHand;
  // The hand has to begin on the grip, or the later return to it would prove nothing.
  ASSERT_TRUE(Near(hand.position(), ik.rightHandObj->position(), 1e-3f));

  truck.GearKnob(3);
  // Late enough for the hand to arrive, yet still within the one-second reach.
  level.tw.RunFor(0.9);
  EXPECT_TRUE(Near(hand.position(), ik.GearKnob->position(), 1e-3f));
  // By 2.5 s the reach is over and the follow marker has had time to travel back.
  level.tw.RunFor(1.6);
  EXPECT_TRUE(Near(hand.position(), ik.rightHandObj->position(), 1e-3f));
  // The arm must get there by turning its bones, not by stretching them, so the upper arm keeps
  // its length.
  EXPECT_NEAR(Vector3::Distance(rig.rightUpperArm->position(), rig.rightForearm->position()),
              content::HumanoidRig::kUpperArm, 1e-4f);
}

}  // namespace
}  // namespace bw::game
