// Whole headless frames of play under the autopilot, as `bogwood --headless --autopilot` runs
// them: the drive test track (the truck and trailer cruising down the lane among 300 poles) and
// level 1 from its first stage. Each reports the median frame, the share of each part of the
// frame (physics with the wheels, the wheels alone, game logic, the screen's controls and events,
// audio), the cost of a fixed step, the heap's allocations per frame once the run has settled
// (which should be none) and the memory at its peak. A bare Bullet world with the same bodies,
// the wheels as plain ray casts, gives the floor a vehicle's fixed step is measured against.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>

#include "bench/BareBullet.h"
#include "bench/Median.h"
#include "bench/HeapCount.h"

#include "app/Autopilot.h"
#include "content/types/ContentTypes.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/EventSystem.h"
#include "game/common/SceneNames.h"
#include "vehicle/ZVC_TruckBuilder.h"

namespace {

using namespace bw;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60;

long PeakResidentKB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

// A headless run of the game as the command line makes it: the game's data and build list, one
// scene step a frame, OpenAL's silent device, the screen's events and the autopilot's hands.
class HeadlessRun {
 public:
  explicit HeadlessRun(const std::string& scene) : world_(WorldOptions{":memory:", 1, false, false}), events_(world_) {
    Resources::Of(world_).SetRoots({BOGWOOD_SOURCE_DATA, BOGWOOD_BUILD_ASSETS});
    DataReport report;
    BuildList list;
    content::ReadGameBuildList(world_, report, list);
    world_.scenes().SetBuildList(std::move(list));
    world_.scenes().SetStepsPerFrame(1);
    world_.audio().UseSilentDevice();
    char* end = nullptr;
    const long index = std::strtol(scene.c_str(), &end, 10);
    if (end != scene.c_str() && *end == '\0') world_.scenes().LoadScene(static_cast<int>(index));
    else world_.scenes().LoadScene(scene);
    autopilot_.Attach(world_);
  }

  void Frame() {
    world_.PostInputAction([this] { events_.Process(); });
    autopilot_.BeforeFrame(world_);
    world_.Frame(kFrame);
  }
  World& world() { return world_; }

 private:
  std::ostringstream out_;
  World world_;
  EventSystem events_;
  app::Autopilot autopilot_{out_};
};

// Settles the run for `warmup` frames, then times each frame of the benchmark's iterations.
void TimeHeadlessFrames(benchmark::State& state, const std::string& scene, int warmup) {
  HeadlessRun run(scene);
  for (int i = 0; i < warmup; ++i) run.Frame();
  World& world = run.world();
  FrameProfile& profile = world.EnableProfile();
  profile.Reset();
  PhysicsWorld& physics = PhysicsWorld::Of(world);
  physics.TimeListeners(true);
  physics.ResetListenerTime();
  std::vector<double> us;
  const long long allocsBefore = bench::allocations.load();
  for (auto _ : state) {
    const auto start = Clock::now();
    run.Frame();
    us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  const double allocs = static_cast<double>(bench::allocations.load() - allocsBefore);
  const double frames = std::max<double>(1, static_cast<double>(profile.frames));
  const double steps = std::max<double>(1, static_cast<double>(profile.fixedSteps));
  auto perFrame = [&](double seconds) { return seconds * 1e6 / frames; };
  using P = FrameProfile;
  const double wheels = physics.listenerSeconds();
  state.counters["median_us"] = bench::Median(us);
  state.counters["fixed_step_us"] = (profile.seconds[P::kFixedUpdate] + profile.seconds[P::kPhysics]) * 1e6 / steps;
  state.counters["physics_us"] = perFrame(profile.seconds[P::kPhysics] - wheels);
  state.counters["wheels_us"] = perFrame(wheels);
  state.counters["logic_us"] = perFrame(profile.seconds[P::kFixedUpdate] + profile.seconds[P::kUpdate] +
                                        profile.seconds[P::kRoutines] + profile.seconds[P::kAnimation] +
                                        profile.seconds[P::kLateUpdate] + profile.seconds[P::kBackground]);
  state.counters["ui_us"] = perFrame(profile.seconds[P::kInput] + profile.seconds[P::kDraw]);
  state.counters["audio_us"] = perFrame(profile.seconds[P::kAudio]);
  state.counters["end_us"] = perFrame(profile.seconds[P::kEndOfFrame]);
  state.counters["allocs_per_frame"] = allocs / frames;
  state.counters["heap_peak_MB"] = static_cast<double>(bench::heapPeak.load()) / (1024.0 * 1024.0);
  state.counters["rss_peak_MB"] = static_cast<double>(PeakResidentKB()) / 1024.0;
}

// The lane from its start: 5 s to get up to speed, then 20 s of cruising.
void BM_DriveBenchFrame(benchmark::State& state) { TimeHeadlessFrames(state, "DriveBench", 300); }
BENCHMARK(BM_DriveBenchFrame)->Iterations(1200)->Unit(benchmark::kMicrosecond);

// Level 1's second stage under way (the first is over by frame 600 and the level built again
// for the next): 20 s of driving through the mud hole in heavy drive, as a window of play
// without a level build in it.
void BM_Level1PlayFrame(benchmark::State& state) {
  TimeHeadlessFrames(state, std::to_string(game::scenes::kFirstLevel), 1500);
}
BENCHMARK(BM_Level1PlayFrame)->Iterations(1200)->Unit(benchmark::kMicrosecond);

// ---- bare Bullet: the drive's bodies, its wheels as plain ray casts --------------------------

constexpr int kGrid = 256;
constexpr float kCell = 4.f;
constexpr int kSubsteps = 4;
constexpr float kFixedDt = 0.02f;

// The truck and trailer as boxes on their hitch over the same ground and among the same poles as
// the drive's scene, each wheel a ray down from its mount with a spring and damper holding the
// body up, the whole rolling at the lane's speed.
class BareDrive {
 public:
  struct Wheel {
    btRigidBody* body;
    btVector3 mount;  // in the body's frame
  };

  explicit BareDrive(World& source) : bullet_(layers_), heights_(kGrid * kGrid) {
    for (int z = 0; z < kGrid; ++z)
      for (int x = 0; x < kGrid; ++x)
        heights_[static_cast<size_t>(z * kGrid + x)] = 0.5f * std::sin(0.05f * x) * std::cos(0.05f * z);
    terrainShape_ = std::make_unique<btHeightfieldTerrainShape>(kGrid, kGrid, heights_.data(), -0.5f, 0.5f, 1, false);
    terrainShape_->setLocalScaling(btVector3(kCell, 1.f, kCell));
    terrainShape_->buildAccelerator();
    terrain_.setCollisionShape(terrainShape_.get());
    terrain_.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 0, 0)));
    Static(terrain_);
    // The poles where the scene put them.
    for (GameObject* pole : source.FindGameObjectsWithTag("Tree")) {
      const Vector3 p = pole->transform().position();
      auto object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(&poleShape_);
      object->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
      Static(*object);
      poles_.push_back(std::move(object));
    }
    const float y = vehicle::ZVC_TruckBuilder::kRideHeight + 0.6f;
    truck_ = Body(chassisShape_, vehicle::ZVC_TruckBuilder::kTruckMass, btVector3(0, y, -400.f), 0);
    trailer_ = Body(bedShape_, vehicle::ZVC_TruckBuilder::kTrailerMass, btVector3(0, y, -407.6f), 1);
    hitch_ = std::make_unique<btPoint2PointConstraint>(*truck_, *trailer_, btVector3(0.f, -0.35f, -4.1f),
                                                       btVector3(0.f, -0.4f, 3.5f));
    bullet_.dynamics().addConstraint(hitch_.get(), true);
    for (float z : {2.8f, -1.6f, -3.0f})
      for (float x : {-1.1f, 1.1f}) wheels_.push_back({truck_.get(), btVector3(x, -0.3f, z)});
    for (float x : {-1.1f, 1.1f}) wheels_.push_back({trailer_.get(), btVector3(x, -0.3f, -1.5f)});
    for (int i = 0; i < 50; ++i) Step();
  }
  ~BareDrive() {
    btDiscreteDynamicsWorld& dynamics = bullet_.dynamics();
    dynamics.removeConstraint(hitch_.get());
    dynamics.removeRigidBody(trailer_.get());
    dynamics.removeRigidBody(truck_.get());
    for (auto& p : poles_) dynamics.removeCollisionObject(p.get());
    dynamics.removeCollisionObject(&terrain_);
  }

  void Step() {
    for (int s = 0; s < kSubsteps; ++s) {
      const float h = kFixedDt / kSubsteps;
      for (btRigidBody* b : {truck_.get(), trailer_.get()}) {
        btVector3 v = b->getLinearVelocity();
        b->setLinearVelocity(btVector3(v.x(), v.y(), kLaneSpeed));
      }
      for (const Wheel& w : wheels_) Suspend(w);
      bullet_.dynamics().stepSimulation(h, 0, h);
    }
  }

 private:
  static constexpr float kLaneSpeed = 40.f / 3.6f;
  static constexpr float kTravel = 0.5f, kRadius = 0.55f;

  void Suspend(const Wheel& w) {
    const btTransform& frame = w.body->getWorldTransform();
    const btVector3 from = frame * w.mount;
    const btVector3 down = frame.getBasis() * btVector3(0, -1, 0);
    const btVector3 to = from + down * (kTravel + kRadius);
    btCollisionWorld::ClosestRayResultCallback hit(from, to);
    bullet_.dynamics().rayTest(from, to, hit);
    if (!hit.hasHit()) return;
    const float compression = (1.f - hit.m_closestHitFraction) * (kTravel + kRadius);
    const btVector3 arm = from - w.body->getCenterOfMassPosition();
    const float along = w.body->getVelocityInLocalPoint(arm).dot(down);
    const float mass = 1.f / w.body->getInvMass();
    const float spring = mass * 9.81f / 4.f / 0.25f * compression + mass * 0.5f * along;
    w.body->applyForce(-down * std::max(spring, 0.f), arm);
  }
  void Static(btCollisionObject& object) { bench::AddBareStatic(bullet_, object); }
  std::unique_ptr<btRigidBody> Body(btBoxShape& shape, float mass, btVector3 at, int handle) {
    auto body = bench::AddBareBody(bullet_, shape, mass, at, handle);
    body->setActivationState(DISABLE_DEACTIVATION);
    return body;
  }

  LayerCollisionMatrix layers_;
  BulletWorld bullet_;
  std::vector<float> heights_;
  std::unique_ptr<btHeightfieldTerrainShape> terrainShape_;
  btCapsuleShape poleShape_{0.3f, 8.f - 0.6f};
  btBoxShape chassisShape_{btVector3(1.2f, 0.6f, 4.f)};
  btBoxShape bedShape_{btVector3(1.2f, 0.4f, 3.f)};
  btCollisionObject terrain_;
  std::vector<std::unique_ptr<btCollisionObject>> poles_;
  std::unique_ptr<btRigidBody> truck_, trailer_;
  std::unique_ptr<btPoint2PointConstraint> hitch_;
  std::vector<Wheel> wheels_;
};

// The drive's fixed step through the engine (FixedUpdate and the physics with its wheels, from
// the frame profile) against the bare world's, side by side: the goal is within three times.
void BM_DriveFixedStepVersusBareBullet(benchmark::State& state) {
  HeadlessRun run("DriveBench");
  for (int i = 0; i < 300; ++i) run.Frame();
  BareDrive bare(run.world());
  FrameProfile& profile = run.world().EnableProfile();
  profile.Reset();
  std::vector<double> bareUs;
  for (auto _ : state) {
    run.Frame();
    const auto start = Clock::now();
    bare.Step();
    bareUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  using P = FrameProfile;
  const double engine = (profile.seconds[P::kFixedUpdate] + profile.seconds[P::kPhysics]) * 1e6 /
                        std::max<double>(1, static_cast<double>(profile.fixedSteps));
  const double b = bench::Median(bareUs);
  state.counters["engine_step_us"] = engine;
  state.counters["bullet_step_us"] = b;
  state.counters["ratio"] = b > 0 ? engine / b : 0;
}
BENCHMARK(BM_DriveFixedStepVersusBareBullet)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
