/*
 * Exercises the tree search from the button press to the hooked tree. A search looks at the tagged
 * trees, puts a marker on the canvas for those in reach, and swings the camera to its search view;
 * pressing a marker swaps and connects its tree, and the search ends. It also ends on a second
 * press or after a second of real driving. Markers live under one container that is hidden and
 * emptied over later frames, so many checks depend on whether a frame has run since the last
 * action.
 */
#include "game/logging/TreeHookFinder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/Camer.h"
#include "game/logging/Hooker.h"
#include "game/logging/Targetter.h"
#include "game/logging/TreeChanger.h"
#include "game/publisher/QPADManager.h"
#include "game/truck/buttondikkat.h"
#include "tests/engine/core/Approx.h"
#include "tests/game/logging/CraneLevel.h"
#include "tests/support/OneShotRecorder.h"

namespace bw::game {
namespace {

using test::CraneLevel;
using test::Near;

// Collects names, so two markers on one tree would merge into a single entry; the caller compares
// sizes to notice that. Markers whose tree is gone are left out.
std::set<std::string> TreesMarked(CraneLevel& crane) {
  std::set<std::string> out;
  for (Targetter* m : crane.Markers())
    if (m->WorldObject) out.insert(m->WorldObject->name);
  return out;
}

TEST(TreeSearch, MarksTreesWithinReachAndMarkersPastTwentyUnitsDropThemselves) {
  struct Case {
    const char* name;
    float distance, degrees;  // from the hook, to the right of its facing
    bool marked, kept;        // after the search; after the markers' first frame
  } cases[] = {
      {"ahead", 10, 0, true, true},
      {"just inside 20", 19.9f, 0, true, true},
      {"between 20 and 25", 22, 0, true, false},
      {"just inside 25", 24.9f, 0, true, false},
      {"just past 25", 25.1f, 0, false, false},
      {"just inside 75 degrees right", 10, 74.9f, true, true},
      {"just inside 75 degrees left", 10, -74.9f, true, true},
      {"just past 75 degrees", 10, 75.1f, false, false},
      {"abeam", 10, 90, false, false},
      {"behind", 10, 180, false, false},
  };
  CraneLevel crane;
  // Trees carry their row's name, which is how a marker is matched to its row afterwards.
  for (const Case& c : cases) crane.PlantTree(crane.FromHook(c.distance, c.degrees), c.name);
  crane.finder().SearchForTrees();
  // Has to be read before any frame runs. A tree at 22 units is inside the search's 25 and gets a
  // marker, but that marker is past its own limit of 20 and drops itself in its first frame.
  const std::set<std::string> marked = TreesMarked(crane);
  EXPECT_EQ(crane.Markers().size(), marked.size()) << "one marker per tree";
  crane.Step();
  const std::set<std::string> kept = TreesMarked(crane);
  for (const Case& c : cases) {
    EXPECT_EQ(marked.count(c.name) == 1, c.marked) << c.name;
    EXPECT_EQ(kept.count(c.name) == 1, c.kept) << c.name;
  }
  EXPECT_EQ(crane.finder().Trees.size(), std::size(cases)) << "every tagged tree is looked at";
}

TEST(TreeSearch, EachTreeInReachGetsAPulsingMarkerAndPressingOneHooksThatTree) {
  CraneLevel crane;
  GameObject& left = crane.PlantTree(crane.FromHook(8, -30), "left");
  GameObject& middle = crane.PlantTree(crane.FromHook(12, 0), "middle");
  GameObject& right = crane.PlantTree(crane.FromHook(15, 40), "right");
  // Place and weak reference are taken before the press, because the tree they describe is
  // replaced by it.
  const Vector3 middleAt = middle.transform().position();
  const Ref<GameObject> standing(&middle);
  crane.finder().TreeSearchButton();
  crane.Step();
  std::vector<Targetter*> markers = crane.Markers();
  ASSERT_EQ(markers.size(), 3u);
  Targetter* pressed = nullptr;
  for (Targetter* m : markers) {
    EXPECT_EQ(m->gameObject().name, "TreeMarker(Clone)");
    EXPECT_TRUE(m->GetComponent<buttondikkat>()) << "markers pulse";
    if (m->WorldObject == &middle) pressed = m;
  }
  ASSERT_TRUE(pressed);

  const int adsBefore = QPADManager::onPlayRequests(crane.world());
  pressed->GetComponent<Button>()->Press();
  TreeChanger& changer = crane.changer();
  // Checked without a step in between: the press itself makes the physics copy, while the standing
  // tree goes in the next frame.
  ASSERT_TRUE(changer.BrandTree);
  EXPECT_TRUE(Near(changer.BrandTree->transform().position(), middleAt));
  EXPECT_FALSE(crane.TreePoints().activeSelf()) << "the markers hide at once";
  EXPECT_EQ(QPADManager::onPlayRequests(crane.world()), adsBefore + 1) << "an ad is asked for";
  crane.Step();
  EXPECT_FALSE(standing) << "the hooked tree is swapped";
  // Three were planted and one was swapped, so the copy does not answer to the "Tree" tag and a
  // later search will not mark it.
  EXPECT_EQ(crane.world().FindGameObjectsWithTag("Tree").size(), 2u);
  EXPECT_TRUE(left.activeInHierarchy() && right.activeInHierarchy());

  Hooker& hooker = crane.hooker();
  EXPECT_TRUE(crane.finder().Searching) << "searching until the cable tightens";
  // The search stays open through the cable's delay, so the loop waits for the connection, with a
  // ceiling of 60 frames.
  for (int frame = 0; frame < 60 && !hooker.Connected; ++frame) crane.Step();
  ASSERT_TRUE(hooker.Connected);
  EXPECT_EQ(hooker.Tree.get(), &changer.BrandTree->transform());
  EXPECT_FALSE(crane.finder().Searching);
  // The markers go one per frame, then the container shows again for the next search.
  std::vector<int> markersLeft;
  for (int frame = 0; frame < 4; ++frame) {
    crane.Step();
    markersLeft.push_back(crane.TreePoints().transform().childCount());
  }
  EXPECT_EQ(markersLeft, (std::vector<int>{2, 1, 0, 0}));
  EXPECT_TRUE(crane.TreePoints().activeSelf());
  // The clean flag asks for the container to be emptied and drops once nothing is left in it.
  EXPECT_FALSE(crane.finder().clean);
}

TEST(TreeSearch, TheButtonAndKeyFSwingTheCameraToTheSearchAndBack) {
  CraneLevel crane;
  auto& sounds = test::OneShotRecorder::Install(crane.world());
  crane.PlantTree(crane.FromHook(40, 0), "far");  // out of reach: an empty search
  TreeHookFinder& finder = crane.finder();
  Camer& rig = crane.rig();
  crane.Step();
  ASSERT_EQ(rig.Target, rig.CamSol) << "the level opens in the chase view";

  finder.TreeSearchButton();
  EXPECT_TRUE(finder.Searching);
  EXPECT_TRUE(rig.InSearchView());
  // The view remembered in lastState must stay the chase view, or a return from the search could
  // lead back into the search.
  EXPECT_EQ(rig.lastState, Camer::kChase) << "the search is not remembered as a view";
  crane.Step();
  EXPECT_TRUE(crane.Markers().empty());

  finder.TreeSearchButton();
  EXPECT_FALSE(finder.Searching);
  EXPECT_EQ(rig.Target, rig.CamSol);
  // Closing merely asks for the clean-up; a frame has to run before the flag drops, even with no
  // markers to remove.
  EXPECT_TRUE(finder.clean);
  crane.Step();
  EXPECT_FALSE(finder.clean) << "an empty container is cleared at once";
  EXPECT_TRUE(crane.TreePoints().activeSelf());

  crane.world().input().QueueKeyDown("f");
  crane.Step();
  EXPECT_TRUE(finder.Searching);
  EXPECT_TRUE(rig.InSearchView());
  ASSERT_TRUE(finder.OnOff);
  // Two button presses and one press of the key make three, so opening and closing both click.
  EXPECT_EQ(sounds.Count(finder.OnOff->name()), 3) << "a click on every press";
}

TEST(TreeSearch, ASecondOfDrivingClosesTheSearchAndStandingOrCoastingLeavesItOpen) {
  struct Case {
    const char* name;
    float gas, speed;  // km/h
    double seconds;
    bool closes;
  } cases[] = {
      {"driving for 1.1 s", 1, 10, 1.1, true},
      {"driving for 0.9 s", 1, 10, 0.9, false},
      {"coasting", 0, 10, 3, false},
      {"throttle while held on the brakes", 1, 0, 3, false},
      {"at 2 km/h", 1, 2, 3, false},
  };
  CraneLevel crane;
  TreeHookFinder& finder = crane.finder();
  Camer& rig = crane.rig();
  ZVC_CarControllerV3& truck = crane.level.truck();
  EXPECT_EQ(finder.car.get(), &truck);
  // Left enabled, the controller could overwrite the throttle and speed written below.
  truck.SetEnabled(false);  // the test sets what the controller reports
  for (const Case& c : cases) {
    finder.TreeSearchButton();
    ASSERT_TRUE(finder.Searching) << c.name;
    const double end = crane.world().time().realtimeSinceStartup() + c.seconds;
    // The small margin absorbs rounding in the summed frame times, which could otherwise add a
    // frame and blur the 0.9 s and 1.1 s rows.
    while (crane.world().time().realtimeSinceStartup() < end - 1e-9) {
      // Both conditions are needed to count as driving: throttle alone at 0 km/h and speed alone
      // without throttle leave the search open, and so does a speed of exactly 2.
      truck.gasInput = c.gas;
      truck.speed = c.speed;
      crane.Step();
    }
    EXPECT_EQ(!finder.Searching, c.closes) << c.name;
    EXPECT_EQ(rig.InSearchView(), !c.closes) << c.name;
    // The button toggles, so it is pressed only if the search is still open; pressing it after a
    // closed row would open it again. The standing frame that follows separates this row's driving
    // from the next one's.
    if (finder.Searching) finder.TreeSearchButton();
    truck.gasInput = truck.speed = 0.f;
    crane.Step();
  }
}

TEST(TreeSearch, DrivingOffForRealClosesTheSearch) {
  CraneLevel crane;
  TreeHookFinder& finder = crane.finder();
  finder.TreeSearchButton();
  crane.world().input().QueueKeyDown("w");
  double closedAfter = 0;
  // Eight seconds is a ceiling, so a truck that does not move fails the check below instead of
  // looping for ever.
  while (finder.Searching && closedAfter < 8) {
    crane.Step();
    closedAfter += test::TestWorld::kFrame;
  }
  EXPECT_FALSE(finder.Searching);
  // A full second of driving is required, so a search that closes on the first touch of the
  // throttle fails here.
  EXPECT_GT(closedAfter, 1.0);
  EXPECT_GT(crane.level.truck().speed, 2.f);
}

TEST(TreeMarker, SitsOverItsTreeOnTheCanvasAndStaysPutOnceTheTreeIsGone) {
  CraneLevel crane;
  GameObject& ahead = crane.PlantTree(crane.FromHook(10, 0), "ahead");
  GameObject& aside = crane.PlantTree(crane.FromHook(10, 35), "aside");
  crane.finder().SearchForTrees();
  crane.Step();
  ASSERT_EQ(crane.Markers().size(), 2u);
  const Camera& cam = *Camera::main(crane.world());
  for (Targetter* m : crane.Markers()) {
    const Rect canvas = m->CanvasRect->CanvasRect();
    const Vector3 view = cam.WorldToViewportPoint(m->WorldObject->transform().position());
    const Vector2 at = m->UI_Element->anchoredPosition();
    // Viewport positions run from 0 to 1 across the screen, while the marker is placed from the
    // canvas's centre. A view.x of 0.75 therefore lands a quarter of the canvas width to the
    // right, and 0.5 lands in the middle.
    EXPECT_NEAR(at.x, (view.x - 0.5f) * canvas.width, 0.01f) << m->WorldObject->name;
    EXPECT_NEAR(at.y, (view.y - 0.5f) * canvas.height, 0.01f) << m->WorldObject->name;
    if (m->WorldObject == &ahead) {
      EXPECT_TRUE(Near({at.x, at.y, 0}, Vector3::zero(), 0.01f)) << "the camera looks along the hook";
    } else {
      EXPECT_GT(at.x, 0.f) << "right of the facing, right on screen";
    }
  }

  // The marker is picked out by its tree, so this must happen before that tree is destroyed.
  Targetter* orphan = crane.Markers()[0]->WorldObject == &aside ? crane.Markers()[0] : crane.Markers()[1];
  const Vector2 was = orphan->UI_Element->anchoredPosition();
  crane.world().Destroy(aside);
  crane.Step(3);
  ASSERT_EQ(crane.Markers().size(), 2u) << "a marker without its tree stays";
  EXPECT_EQ(orphan->UI_Element->anchoredPosition(), was);
  // Drops earlier log lines so that the count below covers the Connect call alone.
  crane.world().log().ClearCaptured();
  orphan->Connect();
  EXPECT_EQ(crane.world().log().Count("tree is gone", LogLevel::Warning), 1);
  EXPECT_FALSE(crane.changer().BrandTree) << "nothing was hooked";
}

}  // namespace
}  // namespace bw::game
