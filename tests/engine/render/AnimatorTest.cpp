/*
 * Checks the Animator's inverse kinematics on a skeleton built by hand from plain transforms. A
 * Poser on the same object sets goals and weights from OnAnimatorIK, which runs once in each world
 * step; a test swaps the Poser's function, steps the world and reads where the bones ended up.
 * Positions read before the first step serve as the rest pose that later frames are compared with.
 * The last two tests stand apart from the skeleton: one fixes the place of the IK pass within a
 * frame, the other checks Quaternion::FromToRotation.
 */
#include "engine/render/Animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/engine/core/Approx.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/TestWorld.h"

namespace bw {
namespace {

using test::Near;
using test::SameRotation;
using ::testing::ElementsAre;

// Sets goals from its IK pass while `pose` is set.
class Poser : public ComponentOf<Poser> {
 public:
  // Empty means that no goal is set in that frame.
  std::function<void(Animator&)> pose;
  void OnAnimatorIK(int) override {
    // Looks up the Animator on its own object, so a copied character poses itself and not the one
    // it was copied from. The object must have an Animator.
    if (pose) pose(*GetComponent<Animator>());
  }
};

// A character at the origin facing +z. The arms hang from the shoulders with the forearms
// pointing ahead (bent at rest), the right thigh points ahead with the shin hanging down, as
// someone seated.
class AnimatorIK : public ::testing::Test {
 protected:
  // An arm reaches 0.3 + 0.25 = 0.55 from the shoulder and a leg 0.45 + 0.45 = 0.9 from the hip; a
  // goal beyond that cannot be met.
  static constexpr float kUpperArm = 0.3f, kForearm = 0.25f, kThigh = 0.45f, kShin = 0.45f;

  // The world has to be declared first: members are initialised in this order, and the three
  // references below are made from it.
  test::TestWorld w;
  GameObject& character = w->CreateGameObject("Character");
  Animator& animator = character.AddComponent<Animator>();
  Poser& poser = character.AddComponent<Poser>();

  // Offsets are local to the parent and no bone is turned at rest, so they simply add up. The
  // right hand rests at (0.2, 1.4 - 0.3, 0.25) = (0.2, 1.1, 0.25) and the right foot at (0.1,
  // 0.55, 0.45).
  void SetUp() override {
    animator.rightUpperArm = &Bone("RightUpperArm", character.transform(), {0.2f, 1.4f, 0});
    animator.rightForearm = &Bone("RightForearm", *animator.rightUpperArm, {0, -kUpperArm, 0});
    animator.rightHand = &Bone("RightHand", *animator.rightForearm, {0, 0, kForearm});
    animator.leftUpperArm = &Bone("LeftUpperArm", character.transform(), {-0.2f, 1.4f, 0});
    animator.leftForearm = &Bone("LeftForearm", *animator.leftUpperArm, {0, -kUpperArm, 0});
    animator.leftHand = &Bone("LeftHand", *animator.leftForearm, {0, 0, kForearm});
    animator.rightThigh = &Bone("RightThigh", character.transform(), {0.1f, 1.f, 0});
    animator.rightShin = &Bone("RightShin", *animator.rightThigh, {0, 0, kThigh});
    animator.rightFoot = &Bone("RightFoot", *animator.rightShin, {0, -kShin, 0});
    animator.head = &Bone("Head", character.transform(), {0, 1.7f, 0});
  }

  Transform& Bone(const char* name, Transform& parent, Vector3 at) {
    Transform& t = w->CreateGameObject(name, &parent).transform();
    t.SetLocalPosition(at);
    return t;
  }

  struct Chain {
    Transform *root, *middle, *end;
  };
  // The foot is answered after the switch, so every path returns a chain without a default case.
  Chain ChainOf(AvatarIKGoal goal) {
    switch (goal) {
      case AvatarIKGoal::RightHand:
        return {animator.rightUpperArm.get(), animator.rightForearm.get(), animator.rightHand.get()};
      case AvatarIKGoal::LeftHand:
        return {animator.leftUpperArm.get(), animator.leftForearm.get(), animator.leftHand.get()};
      case AvatarIKGoal::RightFoot:
        break;
    }
    return {animator.rightThigh.get(), animator.rightShin.get(), animator.rightFoot.get()};
  }

  // Replaces the whole pose, so only this goal remains. The values are captured by copy because
  // the function runs later, inside Step, when Pin's parameters are gone.
  void Pin(AvatarIKGoal goal, Vector3 at, float weight = 1.f) {
    poser.pose = [=](Animator& a) {
      a.SetIKPosition(goal, at);
      a.SetIKPositionWeight(goal, weight);
    };
  }
};

TEST_F(AnimatorIK, ReachableGoalsPutTheLimbEndOnTargetKeepBoneLengthsAndBendPlausibly) {
  // Each target is within reach and not too close to fold to. The first is sqrt(0.1² + 0.45²) =
  // 0.46 from the shoulder, under 0.55; the third is 0.17 away, above the least possible 0.3 -
  // 0.25 = 0.05; the pedal is 0.81 from the hip, under 0.9.
  struct Case {
    AvatarIKGoal goal;
    Vector3 target;
  } cases[] = {
      {AvatarIKGoal::RightHand, {0.2f, 1.3f, 0.45f}},   // ahead at chest height: a steering wheel
      {AvatarIKGoal::RightHand, {0.4f, 1.05f, 0.25f}},  // down to the right: a gear knob
      {AvatarIKGoal::RightHand, {0.25f, 1.45f, 0.15f}}, // close in by the shoulder
      {AvatarIKGoal::LeftHand, {-0.15f, 1.25f, 0.4f}},
      {AvatarIKGoal::RightFoot, {0.1f, 0.6f, 0.7f}},    // a pedal ahead
  };
  const Chain rest = ChainOf(AvatarIKGoal::RightHand);
  const Vector3 handAtRest = rest.end->position();
  for (const Case& c : cases) {
    Pin(c.goal, c.target);
    w.Step();
    const Chain chain = ChainOf(c.goal);
    const bool leg = c.goal == AvatarIKGoal::RightFoot;
    const Vector3 a = chain.root->position(), m = chain.middle->position(), e = chain.end->position();
    EXPECT_TRUE(Near(e, c.target, 1e-3f)) << static_cast<int>(c.goal);
    EXPECT_NEAR(Vector3::Distance(a, m), leg ? kThigh : kUpperArm, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(m, e), leg ? kShin : kForearm, 1e-4f);
    // Elbows hang below the shoulder-to-hand line; the knee rises above the hip-to-foot line.
    const float midLine = (a.y + e.y) * 0.5f;
    if (leg)
      EXPECT_GT(m.y, midLine);
    else
      EXPECT_LT(m.y, midLine);
    // The cases before these moved the right hand, so this also shows that an earlier goal does
    // not linger once another limb is posed.
    if (c.goal != AvatarIKGoal::RightHand) {
      EXPECT_TRUE(Near(rest.end->position(), handAtRest)) << "other limbs rest";
    }
  }
}

TEST_F(AnimatorIK, WeightsBlendBetweenTheRestPoseAndTheGoal) {
  const Vector3 target{0.35f, 1.2f, 0.4f};
  const Quaternion turned = Quaternion::Euler(0, 90, 30);
  const Vector3 restPosition = animator.rightHand->position();
  const Quaternion restRotation = animator.rightHand->rotation();
  const float fullTurn = Quaternion::Angle(restRotation, turned);
  for (float weight : {0.f, 0.25f, 0.5f, 1.f}) {
    Pin(AvatarIKGoal::RightHand, target, weight);
    w.Step();
    // The blend runs in a straight line between the two hand positions, not between joint angles:
    // at weight 0.5 the hand is at (0.275, 1.15, 0.325), midway from (0.2, 1.1, 0.25) to the
    // target.
    EXPECT_TRUE(Near(animator.rightHand->position(), Vector3::Lerp(restPosition, target, weight), 1e-3f)) << weight;

    // This drops the position goal, leaving the rotation alone. Capturing by reference works
    // because the step that runs the function is in the same turn of the loop, and the next turn
    // replaces it before stepping.
    poser.pose = [&](Animator& a) {
      a.SetIKRotation(AvatarIKGoal::RightHand, turned);
      a.SetIKRotationWeight(AvatarIKGoal::RightHand, weight);
    };
    w.Step();
    // That share of the turn, on the way to the goal rotation; the hand stays where it rests.
    EXPECT_NEAR(Quaternion::Angle(restRotation, animator.rightHand->rotation()), fullTurn * weight, 0.1f) << weight;
    // The two angles together make up the full turn, which holds only on the shortest way from the
    // rest rotation to the goal; a hand turned by the right amount about a wrong axis would fail
    // here.
    EXPECT_NEAR(Quaternion::Angle(animator.rightHand->rotation(), turned), fullTurn * (1.f - weight), 0.1f) << weight;
    EXPECT_TRUE(Near(animator.rightHand->position(), restPosition, 1e-5f));
  }
}

TEST_F(AnimatorIK, AnUnreachableGoalStraightensTheLimbTowardsIt) {
  // About 2.46 from the shoulder, far beyond the arm's 0.55. The elbow then lies 0.3 along the
  // line to the goal and the hand 0.55 along it.
  const Vector3 far{1.5f, 2.f, 2.f};
  Pin(AvatarIKGoal::RightHand, far);
  w.Step();
  const Vector3 shoulder = animator.rightUpperArm->position();
  const Vector3 towards = (far - shoulder).normalized();
  EXPECT_TRUE(Near(animator.rightForearm->position(), shoulder + towards * kUpperArm, 1e-3f));
  EXPECT_TRUE(Near(animator.rightHand->position(), shoulder + towards * (kUpperArm + kForearm), 1e-3f));
}

TEST_F(AnimatorIK, LookAtTurnsTheHeadByItsWeight) {
  const Vector3 right = animator.head->position() + Vector3{2, 0, 0};  // 90 degrees from ahead
  for (float weight : {0.f, 0.5f, 1.f}) {
    poser.pose = [&](Animator& a) {
      a.SetLookAtPosition(right);
      a.SetLookAtWeight(weight);
    };
    w.Step();
    const Vector3 f = animator.head->forward();
    // Rounding can push the dot product slightly past 1, where acos gives NaN, so it is clamped.
    // At weight 0.5 the angle is 45 degrees.
    EXPECT_NEAR(std::acos(std::clamp(Vector3::Dot(f, Vector3::forward()), -1.f, 1.f)) * kRad2Deg, 90.f * weight, 0.1f)
        << weight;
    // The target is level with the head, so any height in the forward direction would be an error.
    EXPECT_NEAR(f.y, 0.f, 1e-4f) << "turned, not tipped";
  }
}

TEST_F(AnimatorIK, EachFramePoseStartsFromRestWithNoGoalsLeftOver) {
  const Vector3 handAtRest = animator.rightHand->position();
  const Quaternion headAtRest = animator.head->rotation();
  const Vector3 target{0.3f, 1.25f, 0.42f};
  // Half way each frame stays half way: no frame builds on the last.
  Pin(AvatarIKGoal::RightHand, target, 0.5f);
  w.Step();
  const Vector3 halfWay = animator.rightHand->position();
  // If each frame blended from the last one, the hand would creep on to three quarters of the way,
  // then seven eighths, and so on.
  w.Step(3);
  EXPECT_TRUE(Near(animator.rightHand->position(), halfWay, 1e-5f));

  poser.pose = [&](Animator& a) {
    a.SetLookAtPosition({3, 1.7f, 0});
    a.SetLookAtWeight(1);
  };
  w.Step();
  // Nothing sets a goal or weight from here on, so the zero weights below show that the animator
  // drops the old ones itself.
  poser.pose = nullptr;
  w.Step();
  EXPECT_TRUE(Near(animator.rightHand->position(), handAtRest, 1e-5f));
  EXPECT_TRUE(SameRotation(animator.head->rotation(), headAtRest));
  EXPECT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::RightHand), 0.f);
  EXPECT_EQ(animator.GetLookAtWeight(), 0.f);
}

// The copied bones stand in the posed position, so the copy can return to rest only if its
// animator carries the rest pose along; reading it afresh from the bones would take the pose for
// rest.
TEST_F(AnimatorIK, ACopyOfAPosedCharacterKeepsItsRestPose) {
  const Vector3 handAtRest = animator.rightHand->position();
  Pin(AvatarIKGoal::RightHand, {0.3f, 1.25f, 0.42f});
  w.Step();
  GameObject& copy = w->Instantiate(character);  // copied while posed
  // Only the copy loses its pose. The original stays pinned, so if the copy's rightHand still
  // meant the original's bone, it would be found at the goal and not at rest.
  copy.GetComponent<Poser>()->pose = nullptr;
  w.Step();
  EXPECT_TRUE(Near(copy.GetComponent<Animator>()->rightHand->position(), handAtRest, 1e-5f));
}

TEST(AnimatorIKPass, RunsOncePerFrameBetweenUpdateAndLateUpdateOnTheAnimatorsEnabledComponents) {
  auto journal = std::make_shared<test::Journal>();
  test::TestWorld w;
  GameObject& character = w->CreateGameObject("Character");
  character.AddComponent<Animator>();
  character.AddComponent<test::Recorder>(journal, "ik");
  character.AddComponent<test::Recorder>(journal, "off").SetEnabled(false);
  w->CreateGameObject("Bystander").AddComponent<test::Recorder>(journal, "other");
  w.Step();
  // Discards the first frame's entries, so that the list below is one ordinary frame.
  journal->Take();
  w.Step();
  // "other" gets no IK call because its object has no Animator, and "off" does not appear at all
  // because it is disabled. The pass comes after the Update of both objects, not straight after
  // the character's own.
  EXPECT_THAT(journal->Take(), ElementsAre("ik FixedUpdate", "other FixedUpdate", "ik Update", "other Update",
                                           "ik OnAnimatorIK 0", "ik LateUpdate", "other LateUpdate"));
  character.GetComponent<Animator>()->SetEnabled(false);
  w.Step();
  EXPECT_EQ(journal->Count("ik OnAnimatorIK 0"), 0);
}

// The inputs need not be unit length. For opposite directions the axis is not unique and any half
// turn across them will do, so only the turned direction is compared, not the quaternion.
TEST(QuaternionFromTo, TurnsOneDirectionOntoAnother) {
  const Vector3 cases[][2] = {{{0, 0, 1}, {1, 0, 0}}, {{0, 2, 0}, {0, 0, 3}}, {{1, 1, 0}, {1, 1, 0.01f}},
                              {{0, 0, 1}, {0, 0, -1}}, {{1, 0, 0}, {-1, 0, 0}}};
  for (const auto& c : cases)
    EXPECT_TRUE(Near(Quaternion::FromToRotation(c[0], c[1]) * c[0].normalized(), c[1].normalized(), 1e-5f))
        << c[0] << " to " << c[1];
}

}  // namespace
}  // namespace bw
