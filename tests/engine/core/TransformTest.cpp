/*
 * Checks transform maths and hierarchy rules on small object trees in fresh test worlds. The pose
 * tests set known poses, then read back world poses, axes, points or angles and compare them with
 * hand-worked values or with the result of the inverse call. Rotations are compared as rotations,
 * because different Euler triples can mean the same turn. Some comparisons take a wider tolerance,
 * as float error grows through nested parents.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/engine/core/Approx.h"
#include "tests/support/TestWorld.h"

namespace bw {
namespace {

using test::Near;
using test::SameRotation;

// Fields left out mean no offset, no turn and a scale of one, so {} is the identity and {position,
// euler} leaves the size alone.
struct Pose {
  Vector3 position;
  Vector3 euler;
  Vector3 scale = Vector3::one();
};

void Place(Transform& t, const Pose& p) {
  t.SetLocalPosition(p.position);
  t.SetLocalEulerAngles(p.euler);
  t.SetLocalScale(p.scale);
}

TEST(TransformParenting, KeepsTheWorldPoseOrTheLocalPoseAsAsked) {
  struct Case {
    const char* parent;
    Pose parentPose;
    Pose grandparentPose;
  };
  // Each pose here scales all three axes alike. Uneven scale above a turned child would shear it,
  // and no position, rotation and scale could then keep its world pose exactly.
  const std::vector<Case> cases = {
      {"identity", {}, {}},
      {"moved", {{5, -2, 1}, {}}, {}},
      {"turned", {{0, 0, 0}, {0, 90, 0}}, {}},
      {"turned and scaled", {{3, 1, 0}, {20, -35, 10}, {2, 2, 2}}, {}},
      {"under a turned, scaled grandparent", {{1, 1, 1}, {0, 0, 45}, {0.5f, 0.5f, 0.5f}},
       {{-4, 0, 2}, {-30, 60, 0}, {3, 3, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parent);
    test::TestWorld w;
    Transform& grandparent = w->CreateGameObject("gp").transform();
    Transform& parent = w->CreateGameObject("p", &grandparent).transform();
    Place(grandparent, c.grandparentPose);
    Place(parent, c.parentPose);
    Transform& t = w->CreateGameObject("t").transform();
    Place(t, {{1, 2, 3}, {10, 20, 30}});
    // Taken while t has no parent, when its world and local poses are equal, so the same two
    // values serve for both kinds of check below.
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();

    t.SetParent(&parent);  // keeps the world pose
    EXPECT_EQ(t.parent(), &parent);
    EXPECT_TRUE(Near(t.position(), position));
    EXPECT_TRUE(SameRotation(t.rotation(), rotation));
    EXPECT_TRUE(Near(t.lossyScale(), Vector3::one()));

    t.SetParent(nullptr);
    EXPECT_TRUE(Near(t.localPosition(), position));
    EXPECT_TRUE(SameRotation(t.localRotation(), rotation));
    EXPECT_TRUE(Near(t.localScale(), Vector3::one()));

    t.SetParent(&parent, false);  // keeps the local pose
    EXPECT_TRUE(Near(t.localPosition(), position));
    EXPECT_TRUE(SameRotation(t.localRotation(), rotation));
    EXPECT_TRUE(Near(t.position(), parent.TransformPoint(position)));
    EXPECT_TRUE(SameRotation(t.rotation(), parent.rotation() * rotation));
  }
}

TEST(TransformEuler, AnglesReadBackInDegreesWithinZeroTo360) {
  struct Case {
    Vector3 in;
    Vector3 out;
  };
  // Pitch reads back within 90 degrees of level, so a pitch of 180 returns as yaw 180 with roll
  // 180, the same rotation. Whole turns drop out: -720 becomes 0 and -370 becomes 350. At pitch 90
  // only yaw minus roll is left, 30 - 20 = 10; at -90 it is their sum, 30 + 20 = 50.
  const std::vector<Case> cases = {
      {{30, 0, 0}, {30, 0, 0}},         {{0, 30, 0}, {0, 30, 0}},
      {{0, 0, 30}, {0, 0, 30}},         {{-30, 0, 0}, {330, 0, 0}},
      {{0, -45, 0}, {0, 315, 0}},       {{0, 0, -30}, {0, 0, 330}},
      {{30, 45, 60}, {30, 45, 60}},     {{-30, -60, -10}, {330, 300, 350}},
      {{0, 360, 0}, {0, 0, 0}},         {{0, 450, 0}, {0, 90, 0}},
      {{0, -720, -370}, {0, 0, 350}},   {{180, 0, 0}, {0, 180, 180}},
      {{89.5f, 30, 0}, {89.5f, 30, 0}}, {{-89.5f, 0, 20}, {270.5f, 0, 20}},
      // Straight up or down: roll folds into yaw.
      {{90, 30, 20}, {90, 10, 0}},      {{-90, 30, 20}, {270, 50, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Euler" << c.in);
    test::TestWorld w;
    Transform& t = w->CreateGameObject("t").transform();
    t.SetEulerAngles(c.in);
    Vector3 e = t.eulerAngles();
    for (float a : {e.x, e.y, e.z}) {
      EXPECT_GE(a, 0.f);
      EXPECT_LT(a, 360.f);
    }
    // Compares around the circle: 359.995 and 0 differ by 0.005 here, not by 359.995.
    auto same = [](float a, float b) { return std::fabs(std::remainder(a - b, 360.f)) < 0.01f; };
    EXPECT_TRUE(same(e.x, c.out.x) && same(e.y, c.out.y) && same(e.z, c.out.z)) << "read back " << e;
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in)));
    EXPECT_TRUE(Near(t.localEulerAngles(), e, 0.01f));
  }
}

TEST(TransformAxes, ForwardRightAndUpFollowTheRotation) {
  struct Case {
    Vector3 parentEuler, euler;
    Vector3 forward, right, up;
  };
  // Positive yaw turns forward from +z towards +x. In the last case parent and child each turn 90
  // degrees, which adds up to 180 and points forward along -z.
  const std::vector<Case> cases = {
      {{}, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {{}, {0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{}, {-90, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
      {{}, {0, 0, 90}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
      {{0, 90, 0}, {0, 90, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.parentEuler << " / " << c.euler);
    test::TestWorld w;
    Transform& parent = w->CreateGameObject("p").transform();
    parent.SetEulerAngles(c.parentEuler);
    Transform& t = w->CreateGameObject("t", &parent).transform();
    t.SetLocalEulerAngles(c.euler);
    EXPECT_TRUE(Near(t.forward(), c.forward));
    EXPECT_TRUE(Near(t.right(), c.right));
    EXPECT_TRUE(Near(t.up(), c.up));
  }
}

TEST(TransformSpace, PointsAndDirectionsRoundTripThroughANestedHierarchy) {
  test::TestWorld w;
  Transform& a = w->CreateGameObject("a").transform();
  Transform& b = w->CreateGameObject("b", &a).transform();
  Transform& c = w->CreateGameObject("c", &b).transform();
  Place(a, {{10, 0, -3}, {0, 90, 0}, {2, 2, 2}});
  // This uneven scale sits above c's own turn, so c's axes end up skewed in the world, and the
  // inverse calls below have to undo that too.
  Place(b, {{0, 1, 0}, {45, 0, 0}, {1, 3, 0.5f}});
  Place(c, {{1, 1, 1}, {0, 0, -60}});

  // (1, 0, 0) in a: scaled by 2 and turned 90 degrees about y, then moved.
  EXPECT_TRUE(Near(a.TransformPoint({1, 0, 0}), {10, 0, -5}));
  EXPECT_TRUE(Near(c.position(), b.TransformPoint({1, 1, 1})));
  for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 2, 3}, Vector3{-7, 0.5f, 40}}) {
    EXPECT_TRUE(Near(c.InverseTransformPoint(c.TransformPoint(p)), p, 1e-3f));
    EXPECT_TRUE(Near(c.TransformPoint(c.InverseTransformPoint(p)), p, 1e-3f));
    EXPECT_TRUE(Near(c.InverseTransformDirection(c.TransformDirection(p)), p, 1e-3f));
  }
  // The value is a world position: c's local position comes out different, because its parents are
  // moved, turned and scaled.
  c.SetPosition({4, 4, 4});
  EXPECT_TRUE(Near(c.position(), {4, 4, 4}, 1e-3f));
  c.SetRotation(Quaternion::Euler(0, 30, 0));
  EXPECT_TRUE(SameRotation(c.rotation(), Quaternion::Euler(0, 30, 0)));
}

TEST(TransformMotion, TranslateRotateAndLookAt) {
  test::TestWorld w;
  Transform& t = w->CreateGameObject("t").transform();
  t.SetEulerAngles({0, 90, 0});
  t.Translate({0, 0, 2});  // along its own forward, which is world +x
  EXPECT_TRUE(Near(t.position(), {2, 0, 0}));
  t.Translate({0, 0, 2}, true);
  EXPECT_TRUE(Near(t.position(), {2, 0, 2}));

  t.SetRotation(Quaternion::Euler(-90, 0, 0));  // nose up
  t.Rotate({0, 90, 0});                         // about its own up, which points back (-z)
  EXPECT_TRUE(Near(t.forward(), {1, 0, 0}));
  // Back to nose up, so both calls start from the same pose. Forward now lies along the turning
  // axis and stays put; only up swings, from -z to -x.
  t.SetRotation(Quaternion::Euler(-90, 0, 0));
  t.Rotate({0, 90, 0}, true);  // about the world up
  EXPECT_TRUE(Near(t.forward(), {0, 1, 0}));
  EXPECT_TRUE(Near(t.up(), {-1, 0, 0}));

  t.SetPosition({1, 1, 1});
  t.LookAt({1, 1, 11});
  EXPECT_TRUE(Near(t.forward(), {0, 0, 1}));
  EXPECT_TRUE(Near(t.up(), {0, 1, 0}));
  // The offset to the target is (3, 4, 0) with length 5, so forward should be (0.6, 0.8, 0).
  t.LookAt({4, 5, 1});
  EXPECT_TRUE(Near(t.forward(), Vector3{3, 4, 0}.normalized()));
}

TEST(TransformHierarchy, RootFindSiblingsAndCycles) {
  test::TestWorld w;
  Transform& truck = w->CreateGameObject("truck").transform();
  Transform& cab = w->CreateGameObject("cab", &truck).transform();
  Transform& bed = w->CreateGameObject("bed", &truck).transform();
  Transform& seat = w->CreateGameObject("seat", &cab).transform();
  Transform& wheel = w->CreateGameObject("wheel", &bed).transform();

  EXPECT_EQ(&seat.root(), &truck);
  EXPECT_EQ(&truck.root(), &truck);
  EXPECT_EQ(truck.Find("cab/seat"), &seat);
  EXPECT_EQ(truck.Find("bed"), &bed);
  EXPECT_EQ(truck.Find("seat"), nullptr);  // only direct children by plain name
  EXPECT_EQ(truck.Find("cab/wheel"), nullptr);
  EXPECT_EQ(truck.Find("lorry/seat"), nullptr);
  EXPECT_EQ(truck.Find(""), nullptr);
  EXPECT_TRUE(seat.IsChildOf(truck));
  EXPECT_FALSE(truck.IsChildOf(seat));
  EXPECT_EQ(truck.childCount(), 2);
  EXPECT_EQ(truck.GetChild(1), &bed);
  EXPECT_EQ(truck.GetChild(2), nullptr);
  EXPECT_EQ(bed.GetSiblingIndex(), 1);
  // bed drops to index 0 as cab goes to the end, so sibling indexes read before this call no
  // longer hold.
  cab.SetAsLastSibling();
  EXPECT_EQ(cab.GetSiblingIndex(), 1);
  EXPECT_EQ(truck.GetChild(0), &bed);

  // No transform may end up under itself.
  truck.SetParent(&wheel);
  truck.SetParent(&truck);
  // Both refused calls leave the tree as it was: truck is still a root and wheel has gained no
  // child.
  EXPECT_EQ(truck.parent(), nullptr);
  EXPECT_EQ(wheel.childCount(), 0);
  // Moving a branch takes its children along.
  seat.SetParent(&wheel);
  // This works only because seat has just left cab. With the two calls swapped, cab would be going
  // under its own child, which is refused.
  cab.SetParent(&seat);
  EXPECT_EQ(cab.parent(), &seat);
  EXPECT_EQ(truck.Find("bed/wheel/seat/cab"), &cab);
  EXPECT_EQ(truck.childCount(), 1);
}

}  // namespace
}  // namespace bw
