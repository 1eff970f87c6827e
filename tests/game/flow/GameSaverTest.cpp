/*
 * Checks a truck's checkpoint on both legs of its journey, from the running game into the store
 * and from the store back into a freshly started level. The first group steps a bare truck
 * transform by 0.1 s a frame and watches the saver take a snapshot, hold it and write it once the
 * truck has moved off. The level tests go the other way: they fill the store, load a level and
 * look at where the truck and its trailers stand. The store keys are what joins the two legs:
 * "PPX" marks that a checkpoint exists, "CheckPoint" asks for it to be restored. The order
 * matters, as the keys must be in the store before the level starts.
 */
#include "game/flow/GameSaver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/HitchJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/platform/Store.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "content/TruckSpawnPoint.h"
#include "game/common/SceneNames.h"
#include "game/flow/GameEngine.h"
#include "tests/support/LevelFixture.h"
#include "tests/support/TestWorld.h"
#include "vehicle/ZVC_TruckBuilder.h"
#include "vehicle/ZVC_TruckTrailer.h"

namespace bw::game {
namespace {

// The tolerance bounds the straight-line distance, not each axis. A NaN coordinate fails too,
// because a comparison with NaN is false.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const char* what) {
  EXPECT_LT(Vector3::Distance(actual, expected), tolerance)
      << what << " at " << actual.x << ", " << actual.y << ", " << actual.z << ", not " << expected.x << ", "
      << expected.y << ", " << expected.z;
}

// The same rotation, whatever Euler triple names it.
void ExpectSameRotation(Quaternion actual, Vector3 eulerExpected, const char* what) {
  EXPECT_LT(Quaternion::Angle(actual, Quaternion::Euler(eulerExpected)), 0.05f) << what;
}

// The position is local to the parent. The object is returned so that a caller can still change
// it, as AddTrailers does to switch one off.
GameObject& AddTrailer(const std::string& name, Transform& parent, Vector3 at) {
  GameObject& obj = parent.world().CreateGameObject(name, &parent);
  obj.transform().SetLocalPosition(at);
  obj.AddComponent<vehicle::ZVC_TruckTrailer>();
  return obj;
}

// Trailers without bodies (the saver reads and sets only their poses). Depth first they come
// "Dolly" (below a frame), then "Trailer" (straight under the root); "Spare" is switched off.
void AddTrailers(Transform& truck) {
  // "Frame" is created ahead of "Trailer" so that its child is met first in a depth-first walk;
  // the tests count on "Dolly" having number 0 and "Trailer" number 1.
  GameObject& frame = truck.world().CreateGameObject("Frame", &truck);
  AddTrailer("Dolly", frame.transform(), {0, 0.5f, -3});
  AddTrailer("Trailer", truck, {0, 0, -9});
  AddTrailer("Spare", truck, {0, 0, -15}).SetActive(false);
}

// The saver with a bare truck root tagged "Player" (no physics), in a world stepped 0.1 s a frame.
class SaverRig {
 public:
  static constexpr double kFrame = 0.1;

  // The truck has its tag and tilt before the saver is added, so the saver's first frame already
  // sees both. The default pitch of 2 lies inside the band that allows a snapshot, and the yaw of
  // 30 is what a stored "PRY" is compared with.
  explicit SaverRig(float pitch = 2.f) : truck(w->CreateGameObject("Truck").transform()) {
    truck.gameObject().tag = tags::kPlayer;
    truck.SetLocalEulerAngles({pitch, 30, 0});
    saver = &w->CreateGameObject("Saver").AddComponent<GameSaver>();
    w.Step(1, kFrame);
  }

  // Frames until this much more game time has passed.
  void RunGame(double seconds) {
    // Adding up 0.1 in doubles can end a hair short of the target, and without the 1e-6 one frame
    // too many would run. Time must be moving: at a time scale of 0 the loop would not end, so
    // paused stretches call Step directly.
    const double end = w->time().timeAsDouble() + seconds - 1e-6;
    while (w->time().timeAsDouble() < end) w.Step(1, kFrame);
  }
  Store& store() { return w->store(); }
  bool written() { return store().HasKey("PPX"); }
  Vector3 StoredTruckPosition() { return {store().GetFloat("PPX"), store().GetFloat("PPY"), store().GetFloat("PPZ")}; }

  // Declared before the truck because members are initialised in this order and the truck's
  // initialiser already creates an object in the world.
  test::TestWorld w;
  Transform& truck;
  GameSaver* saver = nullptr;
};

TEST(GameSaverCycle, FirstWriteComesAfter45GameSecondsNotCountingPausedTime) {
  SaverRig rig;
  const double start = rig.w->time().timeAsDouble();
  rig.RunGame(10);
  // Paused: real time passes, game time does not.
  rig.w->time().SetTimeScale(0.f);
  // 300 frames of 0.1 s make 30 s of real time, as long as the whole wait for a snapshot.
  rig.w.Step(300, SaverRig::kFrame);
  rig.w->time().SetTimeScale(1.f);
  rig.RunGame(20.5);  // past the snapshot at 30 s of game time
  ASSERT_TRUE(rig.saver->stored);
  const Vector3 snapshot = rig.truck.position();
  // 20 is well past the 5 within which a truck counts as parked, so the test due at 45 s writes.
  // It also sets the snapshot apart from the truck's present place.
  rig.truck.SetPosition(snapshot + Vector3{0, 0, 20});
  while (!rig.written() && rig.w->time().timeAsDouble() - start < 60) rig.w.Step(1, SaverRig::kFrame);
  // The loop above gives up at 60 s, so a saver that does not write fails the upper bound instead
  // of hanging the test.
  const double gameTime = rig.w->time().timeAsDouble() - start;
  EXPECT_GE(gameTime, 45.0);
  // Frames of 0.1 s need not land on the threshold exactly, so a write as late as 45.3 s is
  // accepted.
  EXPECT_LE(gameTime, 45.0 + 3 * SaverRig::kFrame);
  // The older pose, not where the truck is now.
  ExpectNear(rig.StoredTruckPosition(), snapshot, 1e-3f, "stored truck");
  EXPECT_NEAR(rig.store().GetFloat("PRX"), 2.f, 1e-3f);
  EXPECT_NEAR(rig.store().GetFloat("PRY"), 30.f, 1e-3f);
  // Writing uses up the snapshot and sets the timer back to 0, so the next checkpoint has to go
  // through the whole wait again.
  EXPECT_FALSE(rig.saver->stored);
  EXPECT_FLOAT_EQ(rig.saver->timer, 0.f);
}

// A nose-up pitch reads as an angle just under 360, so the level band comes in two pieces, 0 to 7
// and 353 to 360, with the ends left out. That makes 353.5 level and 353 not, and exactly 0 is
// refused as well.
TEST(GameSaverCycle, OnlyAPitchStrictlyWithinSevenDegreesOfLevelIsSnapshot) {
  struct Case {
    const char* name;
    float pitch;
    bool level;
  } cases[] = {
      {"exactly level", 0.f, false},       {"a little nose down", 0.5f, true}, {"just inside", 6.9f, true},
      {"exactly 7", 7.f, false},           {"steep", 20.f, false},           {"exactly 353", 353.f, false},
      {"a little nose up", 353.5f, true},  {"almost 360", 359.9f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GameSaver::NearlyLevel(c.pitch), c.level);
  }
  // A truck that never stands level is never snapshot, however long and far it drives.
  SaverRig tilted(20.f);
  // Twelve rounds of 10 s give 120 s, far beyond the 45 s of a full cycle, and each round moves
  // the truck 10, beyond the parked limit of 5. Pitch is then what holds the snapshot back.
  for (int i = 0; i < 12; ++i) {
    tilted.RunGame(10);
    tilted.truck.SetPosition(tilted.truck.position() + Vector3{0, 0, 10});
  }
  EXPECT_FALSE(tilted.saver->stored);
  EXPECT_FALSE(tilted.saver->CanSave);
  EXPECT_FALSE(tilted.written());
  // As soon as it does, it is.
  tilted.truck.SetLocalEulerAngles({356.f, 0, 0});
  // A single frame is enough because the 30 s wait ran out while the truck was tilted; becoming
  // level does not start it anew.
  tilted.w.Step(1, SaverRig::kFrame);
  EXPECT_TRUE(tilted.saver->CanSave);
  EXPECT_TRUE(tilted.saver->stored);
}

// Game time runs like this: snapshot at 30 s, parked tests at 45 s and 60 s, and a third test at
// 75 s that writes. The stretches below stop at about 30.5, 46, 61, 71 and 77 s, so each of the
// last four falls just after a test or between two.
TEST(GameSaverCycle, AParkedTruckKeepsItsSnapshotAndIsTestedAgainEvery15Seconds) {
  SaverRig rig;
  rig.RunGame(30.5);
  ASSERT_TRUE(rig.saver->stored);
  const Vector3 snapshot = rig.saver->SavePos;
  rig.RunGame(15.5);  // the first test: still parked
  EXPECT_FALSE(rig.written());
  EXPECT_TRUE(rig.saver->stored);
  EXPECT_LT(rig.saver->savetimer, 1.f) << "holding again from 0";
  // 3, 4 and 5 form a right triangle, which puts the truck on the limit itself; the distance has
  // to exceed 5 before a test writes.
  rig.truck.SetPosition(snapshot + Vector3{3, 0, 4});  // exactly 5 away still counts as parked
  rig.RunGame(15);
  EXPECT_FALSE(rig.written());
  ExpectNear(rig.saver->SavePos, snapshot, 1e-6f, "held snapshot");
  // Moved off, but only the next test writes.
  rig.truck.SetPosition(snapshot + Vector3{0, 0, 6});
  rig.RunGame(10);
  EXPECT_FALSE(rig.written());
  rig.RunGame(6);
  EXPECT_TRUE(rig.written());
  ExpectNear(rig.StoredTruckPosition(), snapshot, 1e-3f, "stored truck");
}

// A trailer's own name is the key that holds its number, and the number picks its pose keys:
// "Trailer" holds 1, so its pose is under "TPZ1" and "TRY1".
TEST(GameSaverCycle, WritesEachActiveTrailerDepthFirstUnderItsName) {
  SaverRig rig;
  AddTrailers(rig.truck);
  // A trailer named like a real key is left out rather than overwrite it.
  AddTrailer("Money", rig.truck, {0, 0, -20});
  // Set before the saver writes, so that an overwritten balance would show up as a trailer number
  // in place of 1234.
  rig.store().SetInt("Money", 1234);
  rig.truck.Find("Trailer")->SetLocalEulerAngles({0, 12, 0});
  rig.RunGame(30.5);
  rig.truck.SetPosition({0, 0, 50});
  rig.RunGame(15.5);
  ASSERT_TRUE(rig.written());
  Store& store = rig.store();
  // The fallback of -1 tells a missing key from the valid number 0.
  EXPECT_EQ(store.GetInt("Dolly", -1), 0);
  EXPECT_EQ(store.GetInt("Trailer", -1), 1);
  EXPECT_FALSE(store.HasKey("Spare"));
  EXPECT_FALSE(store.HasKey("TPX3"));
  EXPECT_FALSE(store.HasKey("TPX2")) << "the Money trailer's pose";
  EXPECT_EQ(store.GetInt("Money"), 1234);
  EXPECT_EQ(rig.w->log().Count("\"Money\"", LogLevel::Warning), 1);
  EXPECT_FLOAT_EQ(store.GetFloat("TPY0"), 0.5f);
  EXPECT_FLOAT_EQ(store.GetFloat("TPZ0"), -3.f);
  EXPECT_FLOAT_EQ(store.GetFloat("TPZ1"), -9.f);
  EXPECT_NEAR(store.GetFloat("TRY1"), 12.f, 1e-3f);
  // "Money" stays in the saver's list although neither its number nor its pose is written, whereas
  // the switched-off "Spare" is not listed at all.
  EXPECT_EQ(rig.saver->names, (std::vector<std::string>{"Dolly", "Trailer", "Money"}));
}

// ---- in the level ---------------------------------------------------------------------------

constexpr Vector3 kStageStart{40, vehicle::ZVC_TruckBuilder::kRideHeight, 40};
// Far from both the origin and kStageStart, so a tolerance of 0.05 shows clearly which of them the
// truck ended up at. The height is the ride height, which lets the truck stand still once physics
// runs.
constexpr Vector3 kSaved{-30, vehicle::ZVC_TruckBuilder::kRideHeight, 60};

// The flat level with trailers under the stock truck.
test::LevelFixture RigLevel() {
  return test::LevelFixture(false, [](Scene& scene) { AddTrailers(scene.Find("Truck")->transform()); });
}

// Starts it with a stage start that moves the truck away from the origin, as every real stage
// does: the stage's objects start after the level's own.
void StartRigLevel(test::LevelFixture& level) {
  level.store().SetInt("Stage", 0);
  // A test has to write its checkpoint keys before this load, since the starting level decides
  // whether to restore or to drop them.
  level.tw->scenes().LoadScene(scenes::kFirstLevel);
  level.tw.Step();
  GameObject& start = level.tw->CreateGameObject("StartPoint", &level.Object("Stage0").transform());
  start.transform().SetPosition(kStageStart);
  start.AddComponent<content::TruckSpawnPoint>();
  // The spawn point does its move in this frame, so a restored pose has to hold against it.
  level.tw.Step();
}

// The trailer poses differ from those AddTrailers builds, -4 against -3 and -10 against -9, so a
// restored trailer can be told from an untouched one. Keys left out, such as "TPX0" and "PRX", are
// expected to come back as 0.
void StoreCheckpoint(Store& store) {
  store.SetInt("CheckPoint", 1);
  store.SetFloat("PPX", kSaved.x);
  store.SetFloat("PPY", kSaved.y);
  store.SetFloat("PPZ", kSaved.z);
  store.SetFloat("PRY", 90.f);
  store.SetInt("Dolly", 0);
  store.SetFloat("TPY0", 0.8f);
  store.SetFloat("TPZ0", -4.f);
  store.SetFloat("TRY0", 20.f);
  store.SetInt("Trailer", 1);
  store.SetFloat("TPZ1", -10.f);
  store.SetFloat("TRY1", 350.f);
}

TEST(GameSaverLevel, ReloadPutsTheTruckAndItsTrailersBackOverTheStagesStart) {
  test::LevelFixture level = RigLevel();
  StoreCheckpoint(level.store());
  StartRigLevel(level);
  Transform& truck = level.truck().transform();
  ExpectNear(truck.position(), kSaved, 0.05f, "truck");
  ExpectSameRotation(truck.rotation(), {0, 90, 0}, "truck");
  Transform& dolly = level.Object("Dolly").transform();
  ExpectNear(dolly.localPosition(), {0, 0.8f, -4}, 1e-4f, "dolly");
  ExpectSameRotation(dolly.localRotation(), {0, 20, 0}, "dolly");
  Transform& trailer = level.Object("Trailer").transform();
  ExpectNear(trailer.localPosition(), {0, 0, -10}, 1e-4f, "trailer");
  ExpectSameRotation(trailer.localRotation(), {0, 350, 0}, "trailer");
  // "Spare" has no number in the store and must keep the pose it was built with.
  ExpectNear(level.Object("Spare").transform().localPosition(), {0, 0, -15}, 1e-4f, "switched-off trailer");
  Store& store = level.store();
  // The request works once; were it kept, the next ordinary start would restore again.
  EXPECT_FALSE(store.HasKey("CheckPoint"));
  EXPECT_TRUE(store.HasKey("PPX")) << "the checkpoint stays for the next reload";
  EXPECT_FLOAT_EQ(level.tw->time().timeScale(), 1.f);
  // Physics took the jump: the body is there too, at rest.
  Rigidbody& body = *level.truck().rigid();
  ExpectNear(body.position(), truck.position(), 1e-3f, "truck body");
  level.tw.Step(30);
  ExpectNear(truck.position(), kSaved, 0.1f, "truck after half a second");
}

TEST(GameSaverLevel, LevelStartWithoutARequestDropsTheCheckpointAndARequestAloneStays) {
  struct Case {
    const char* name;
    bool request, checkpoint;
  } cases[] = {{"checkpoint, no request", false, true}, {"request, no checkpoint", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::LevelFixture level = RigLevel();
    Store& store = level.store();
    StoreCheckpoint(store);
    // StoreCheckpoint writes both halves, and each case takes one away.
    if (!c.request) store.DeleteKey("CheckPoint");
    if (!c.checkpoint) store.DeleteKey("PPX");
    StartRigLevel(level);
    EXPECT_FALSE(store.HasKey("PPX"));
    EXPECT_EQ(store.HasKey("CheckPoint"), c.request);
    ExpectNear(level.truck().transform().position(), kStageStart, 0.05f, "truck");
    // In the second case the trailer's stored -10 is still there, so standing at -9 shows that
    // trailer keys are not applied without "PPX".
    ExpectNear(level.Object("Trailer").transform().localPosition(), {0, 0, -9}, 1e-4f, "trailer");
  }
}

// Two degrees of refusal: a bad number in any tested pose, even a trailer's angle, rejects the
// whole checkpoint and drops "PPX", while a bad trailer number leaves just that trailer where it
// was. With two active trailers the valid numbers are 0 and 1, so 2 is already out of range.
TEST(GameSaverLevel, UnusableStoredValuesAreNotRestored) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    const char* key;
    float value;
    bool isFloat;
    bool truckRestored;
    bool trailerRestored;
  } cases[] = {
      {"an endless truck position", "PPY", inf, true, false, false},
      {"a truck far beyond any level", "PPZ", 1e30f, true, false, false},
      {"an absurd trailer angle", "TRY1", -1e30f, true, false, false},
      {"a trailer number beyond the trailers", "Trailer", 2, false, true, false},
      {"a trailer number below 0", "Trailer", -1, false, true, false},
      {"a trailer number stored as a float", "Trailer", 1, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::LevelFixture level = RigLevel();
    Store& store = level.store();
    StoreCheckpoint(store);
    // The stored type counts as well as the value: 1 is the right number for "Trailer", yet it is
    // refused when held as a float.
    if (c.isFloat)
      store.SetFloat(c.key, c.value);
    else
      store.SetInt(c.key, static_cast<int>(c.value));
    StartRigLevel(level);
    ExpectNear(level.truck().transform().position(), c.truckRestored ? kSaved : kStageStart, 0.05f, "truck");
    const Vector3 trailerAt = level.Object("Trailer").transform().localPosition();
    ExpectNear(trailerAt, c.trailerRestored ? Vector3{0, 0, -10} : Vector3{0, 0, -9}, 1e-4f, "trailer");
    EXPECT_EQ(level.tw->log().Count("checkpoint", LogLevel::Warning), 1);
    // The request is used up even when nothing could be restored.
    EXPECT_FALSE(store.HasKey("CheckPoint"));
    EXPECT_EQ(store.HasKey("PPX"), c.truckRestored);
    EXPECT_FLOAT_EQ(level.tw->time().timeScale(), 1.f);
  }
}

TEST(GameSaverLevel, PressingRDropsTheCheckpointAndTheMenuStopsOfferingIt) {
  test::LevelFixture level;
  GameEngine& engine = level.StartLevel();
  // Written after the level has started, because a start without a request would delete it again.
  level.store().SetFloat("PPX", 1.f);
  Input& input = level.tw->input();
  input.QueueKeyDown("r");
  level.tw.Step();
  input.QueueKeyUp("r");
  EXPECT_FALSE(level.store().HasKey("PPX"));
  engine.MenuToggle();
  EXPECT_TRUE(level.Shown("Menu"));
  EXPECT_FALSE(level.Shown("reloadObj"));
}

TEST(GameSaverLevel, TheFailurePanelOffersItsOwnReloadOnlyWithACheckpoint) {
  for (bool checkpoint : {false, true}) {
    SCOPED_TRACE(checkpoint ? "with a checkpoint" : "without");
    test::LevelFixture level;
    GameEngine& engine = level.StartLevel();
    if (checkpoint) level.store().SetFloat("PPX", 1.f);
    level.store().SetInt("LoadLevel", scenes::kFirstLevel);  // as the way into the level left it
    engine.LevelFailed();
    // The panel comes up some time after the failure, so the test lets 2.2 s pass before looking
    // for it.
    level.tw.RunFor(2.2);
    ASSERT_TRUE(level.Shown("FailedObj"));
    EXPECT_EQ(level.Shown("FailedReload"), checkpoint);
    if (!checkpoint) continue;
    // The panel covers the menu's own control; a touch on its one reaches it.
    const Vector2 at = level.Object("FailedReload").GetComponent<RectTransform>()->CanvasRect().center();
    EventSystem events(*level.tw);
    // Press and release each get a frame of their own at the same point, which together make one
    // touch on the control.
    for (PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
      level.tw->input().QueuePointer({0, at, phase});
      level.tw->PostInputAction([&events] { events.Process(); });
      level.tw.Step();
    }
    EXPECT_EQ(level.store().GetInt("CheckPoint"), 1);
    EXPECT_TRUE(level.RunUntilLoaded(scenes::kFirstLevel));
  }
}

// The game's own truck with its trailer on the hitch, put back sunk 0.3 m into the ground (a
// checkpoint taken in mud) with the trailer swung 25 degrees about the hitch ball.
TEST(GameSaverPhysics, ARestoredTruckAndTrailerSettleOnTheHitchWithoutBeingThrown) {
  test::LevelFixture level{test::LevelFixture::GameTruck{}};
  Store& store = level.store();
  const Vector3 saved{20, 0.4f, 30};
  store.SetInt("CheckPoint", 1);
  store.SetFloat("PPX", saved.x);
  store.SetFloat("PPY", saved.y);
  store.SetFloat("PPZ", saved.z);
  store.SetFloat("PRY", 60.f);
  // The prefab's trailer hangs at (0, 0, -7.7) on its ball at (0, 0.4, 3.3).
  const Vector3 ball{0, 0.4f, 3.3f}, hitch = Vector3{0, 0, -7.7f} + ball;
  // The trailer's origin circles the ball while the ball stays on the hitch at (0, 0.4, -4.4).
  // Turned by 25 degrees, the arm of 3.3 puts the origin about 1.39 to the side and 7.39 behind
  // the truck. Changing the angle alone would pull the ball off the hitch and start the joint
  // under strain.
  const Vector3 swung = hitch - Quaternion::Euler(0, 25, 0) * ball;
  store.SetInt("Trailer", 0);
  store.SetFloat("TPX0", swung.x);
  store.SetFloat("TPY0", swung.y);
  store.SetFloat("TPZ0", swung.z);
  store.SetFloat("TRY0", 25.f);
  level.StartLevel();

  auto& truck = level.truck();
  auto* trailer = level.Object("Trailer").GetComponent<vehicle::ZVC_TruckTrailer>();
  ASSERT_NE(trailer, nullptr);
  auto* joint = trailer->GetComponent<HitchJoint>();
  ASSERT_NE(joint, nullptr);
  float fastest = 0.f, widest = 0.f;
  for (int i = 0; i < 180; ++i) {
    level.tw.Step();
    // The peak over all 180 frames is kept, since a truck that was flung and then came to rest
    // would look fine at the end.
    fastest = std::max({fastest, truck.rigid()->velocity().magnitude(), trailer->rigid()->velocity().magnitude()});
    widest = std::max(widest, joint->separation());
  }
  EXPECT_LT(fastest, 2.f) << "m/s";
  EXPECT_LT(widest, 0.05f) << "m";
  EXPECT_TRUE(joint->connected());
  const Vector3 at = truck.transform().position();
  // Height is left out here because the truck is expected to rise out of the ground; the next
  // check covers it.
  EXPECT_LT(Vector3::Distance({at.x, 0, at.z}, {saved.x, 0, saved.z}), 0.3f);
  EXPECT_NEAR(at.y, vehicle::ZVC_TruckBuilder::kRideHeight, 0.15f) << "standing on its springs";
  EXPECT_NEAR(trailer->transform().localEulerAngles().y, 25.f, 3.f);
}

// With the game's own levels: a checkpoint kept through level 2 is gone once level 3 starts.
TEST(GameSaverLevels, ACheckpointFromLevel2IsGoneWhenLevel3Starts) {
  test::LevelFixture level(true);
  World& world = *level.tw;
  level.store().SetInt("Stage", 0);
  level.store().SetInt("LoadLevel", scenes::BuildIndexOfLevel(2));  // as the main menu leaves it
  world.scenes().LoadScene(scenes::BuildIndexOfLevel(2));
  level.tw.Step(2);
  // The truck's own starting place serves as the checkpoint, so it is sure to be a position within
  // this level.
  const Vector3 start = level.truck().transform().position();
  Store& store = level.store();
  store.SetInt("CheckPoint", 1);
  store.SetFloat("PPX", start.x);
  store.SetFloat("PPY", start.y);
  store.SetFloat("PPZ", start.z);
  GameEngine& engine = level.engine();
  engine.ReloadCheckpoint();
  ASSERT_TRUE(level.RunUntilLoaded(scenes::BuildIndexOfLevel(2)));
  level.tw.Step(2);
  EXPECT_FALSE(store.HasKey("CheckPoint"));
  ASSERT_TRUE(store.HasKey("PPX")) << "restored in level 2";
  // The reload has built the level anew, so the engine reference from before it must not be used
  // any more.
  GameEngine& again = level.engine();
  // Stages count from 0, so MaxStage - 1 is the last one, from which the game moves on to level 3.
  again.Stage = again.MaxStage - 1;
  again.LoadNextLevel();
  ASSERT_TRUE(level.RunUntilLoaded(scenes::BuildIndexOfLevel(3)));
  level.tw.Step(2);
  // Level 3 starts with no request in the store, and such a start drops the checkpoint, so a
  // position from level 2 cannot be applied to another map.
  EXPECT_FALSE(store.HasKey("PPX"));
}

}  // namespace
}  // namespace bw::game
