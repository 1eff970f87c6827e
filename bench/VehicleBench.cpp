// One fixed step of a driving truck in a forest level: the stock 20 t six-wheeler with its
// trailer circling on a 256 x 256 heightfield among 300 static trees. Through the whole engine
// (one World frame of 0.02 s: the controller's engine and gearbox step, four physics substeps
// with every wheel's ray and tyre solve, the wheels' frame update), and as bare Bullet stepping
// the same bodies in four substeps: chassis and trailer boxes on their hitch, held at ride height
// as the wheels hold them (no gravity, no wheels), so the difference is what the vehicle and the
// layer cost. The last benchmark times both side by side and reports the two medians and their
// ratio.

#include <benchmark/benchmark.h>

#include "bench/BareBullet.h"
#include "bench/Median.h"
#include "bench/BenchScenery.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TerrainCollider.h"
#include "vehicle/ZVC_TruckBuilder.h"

namespace {

using bw::vehicle::ZVC_TruckBuilder;

constexpr int kGrid = 256;
constexpr float kSize = 255.f;  // one metre per cell
constexpr int kTrees = 300;
constexpr float kFixedDt = 0.02f;
constexpr int kSubsteps = 4;
constexpr float kCentre = kSize / 2.f;

constexpr float kAmplitude = 0.6f;
float GroundHeight(float x, float z) { return bench::RollingHeight(x, z, kAmplitude); }
std::vector<float> Heights() { return bench::RollingHeights(kGrid, kAmplitude); }

// Trees on a jittered grid around the clearing the truck circles in, the same for both runs.
std::vector<bw::Vector3> TreeSpots() {
  std::vector<bw::Vector3> spots;
  for (int i = 0; static_cast<int>(spots.size()) < kTrees; ++i) {
    float x = 5.f + static_cast<float>(i % 24) * 10.f + static_cast<float>((i * 37) % 5);
    float z = 5.f + static_cast<float>(i / 24) * 10.f + static_cast<float>((i * 53) % 7);
    if (std::hypot(x - kCentre, z - kCentre) < 45.f) continue;
    spots.push_back({x, GroundHeight(x, z) + 4.f, z});
  }
  return spots;
}

bw::Vector3 TruckSpot() {
  return {kCentre, GroundHeight(kCentre, kCentre) + ZVC_TruckBuilder::kRideHeight + 0.1f, kCentre};
}

// ---- through the engine -----------------------------------------------------------------------

class EngineScene {
 public:
  EngineScene() : world_(bw::WorldOptions{":memory:", 1, false, false}) {
    auto& land = world_.CreateGameObject("Land").AddComponent<bw::TerrainCollider>();
    land.SetHeights(kGrid, Heights());
    land.SetSize(kSize, kSize);
    for (const bw::Vector3& p : TreeSpots()) {
      bw::GameObject& tree = world_.CreateGameObject("Tree");
      tree.transform().SetPosition(p);
      auto& trunk = tree.AddComponent<bw::CapsuleCollider>();
      trunk.SetRadius(0.3f);
      trunk.SetHeight(8.f);
    }
    bw::PhysicsWorld::Of(world_).SetSubsteps(kSubsteps);
    auto& truck = ZVC_TruckBuilder::BuildTruck(world_, TruckSpot(), bw::Quaternion::identity());
    ZVC_TruckBuilder::BuildTrailer(truck);
    // A wide circle in the clearing, so the run never ends against a tree or off the edge.
    truck.gasInput = 0.4f;
    truck.steerInput = 0.5f;
    for (int i = 0; i < 250; ++i) Step();
  }
  void Step() { world_.Frame(kFixedDt); }

 private:
  bw::World world_;
};

// ---- bare Bullet, the same bodies ---------------------------------------------------------------

class BareScene {
 public:
  BareScene()
      : bullet_(layers_),
        heights_(Heights()),
        low_(*std::min_element(heights_.begin(), heights_.end())),
        high_(*std::max_element(heights_.begin(), heights_.end())),
        terrainShape_(kGrid, kGrid, heights_.data(), low_, high_, 1, false),
        trunkShape_(0.3f, 8.f - 0.6f),
        chassisShape_(btVector3(1.2f, 0.6f, 4.f)),
        bedShape_(btVector3(1.2f, 0.4f, 3.f)) {
    btDiscreteDynamicsWorld& dynamics = bullet_.dynamics();
    terrainShape_.buildAccelerator();
    terrain_.setCollisionShape(&terrainShape_);
    terrain_.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(kCentre, (low_ + high_) / 2, kCentre)));
    Static(terrain_);
    for (const bw::Vector3& p : TreeSpots()) {
      auto tree = std::make_unique<btCollisionObject>();
      tree->setCollisionShape(&trunkShape_);
      tree->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
      Static(*tree);
      trees_.push_back(std::move(tree));
    }
    const bw::Vector3 t = TruckSpot();
    truck_ = Body(chassisShape_, ZVC_TruckBuilder::kTruckMass, btVector3(t.x, t.y + 0.75f, t.z - 0.3f), 0);
    trailer_ = Body(bedShape_, ZVC_TruckBuilder::kTrailerMass, btVector3(t.x, t.y + 0.8f, t.z - 7.9f), 1);
    hitch_ = std::make_unique<btPoint2PointConstraint>(*truck_, *trailer_, btVector3(0.f, -0.35f, -4.1f),
                                                       btVector3(0.f, -0.4f, 3.5f));
    dynamics.addConstraint(hitch_.get(), true);
    for (int i = 0; i < 10; ++i) Step();
  }
  ~BareScene() {
    btDiscreteDynamicsWorld& dynamics = bullet_.dynamics();
    dynamics.removeConstraint(hitch_.get());
    dynamics.removeRigidBody(trailer_.get());
    dynamics.removeRigidBody(truck_.get());
    for (auto& t : trees_) dynamics.removeCollisionObject(t.get());
    dynamics.removeCollisionObject(&terrain_);
  }
  void Step() {
    // Resting boxes would fall asleep and cost nothing; a driven truck never does.
    truck_->activate(true);
    trailer_->activate(true);
    for (int s = 0; s < kSubsteps; ++s) bullet_.dynamics().stepSimulation(kFixedDt / kSubsteps, 0, kFixedDt / kSubsteps);
  }

 private:
  void Static(btCollisionObject& object) { bench::AddBareStatic(bullet_, object); }
  std::unique_ptr<btRigidBody> Body(btBoxShape& shape, float mass, btVector3 at, int handle) {
    auto body = bench::AddBareBody(bullet_, shape, mass, at, handle);
    body->setGravity(btVector3(0.f, 0.f, 0.f));
    return body;
  }

  bw::LayerCollisionMatrix layers_;
  bw::BulletWorld bullet_;
  std::vector<float> heights_;
  float low_, high_;
  btHeightfieldTerrainShape terrainShape_;
  btCapsuleShape trunkShape_;
  btBoxShape chassisShape_, bedShape_;
  btCollisionObject terrain_;
  std::vector<std::unique_ptr<btCollisionObject>> trees_;
  std::unique_ptr<btRigidBody> truck_, trailer_;
  std::unique_ptr<btPoint2PointConstraint> hitch_;
};

void BM_TruckFixedStepEngine(benchmark::State& state) {
  EngineScene scene;
  for (auto _ : state) scene.Step();
}

void BM_TruckFixedStepBareBullet(benchmark::State& state) {
  BareScene scene;
  for (auto _ : state) scene.Step();
}

// Both scenes stepped in turn, each step timed on its own.
void BM_TruckFixedStepEngineVersusBareBullet(benchmark::State& state) {
  EngineScene engine;
  BareScene bare;
  std::vector<double> engineTimes, bareTimes;
  using Clock = std::chrono::steady_clock;
  auto micros = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
  for (auto _ : state) {
    auto t0 = Clock::now();
    engine.Step();
    auto t1 = Clock::now();
    bare.Step();
    auto t2 = Clock::now();
    engineTimes.push_back(micros(t1 - t0));
    bareTimes.push_back(micros(t2 - t1));
  }
  const double e = bench::Median(engineTimes), b = bench::Median(bareTimes);
  state.counters["engine_median_us"] = e;
  state.counters["bullet_median_us"] = b;
  state.counters["ratio"] = b > 0.0 ? e / b : 0.0;
}

}  // namespace

BENCHMARK(BM_TruckFixedStepEngine)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TruckFixedStepBareBullet)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TruckFixedStepEngineVersusBareBullet)->Unit(benchmark::kMicrosecond);
