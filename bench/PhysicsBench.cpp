// One physics fixed step of a forest level: 300 static trees (capsules), a 256 x 256
// heightfield and a few dynamic boxes resting on it. Run through our layer (PhysicsWorld with its
// transform sync, substeps and contact pass) and as bare Bullet with the same bodies, so the
// difference is what the layer costs. Both step 0.02 s in four substeps.

#include <benchmark/benchmark.h>

#include "bench/BenchScenery.h"

#include <cmath>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"

namespace {

// Samples along a side, not cells: 256 samples bound 255 cells. kSize has to stay one less than
// this, because the bare heightfield is given no scaling and spaces its samples one unit apart.
constexpr int kGrid = 256;
constexpr float kSize = 255.f;  // one metre per cell
constexpr int kTrees = 300;
constexpr int kBoxes = 6;
constexpr float kFixedDt = 0.02f;
constexpr int kSubsteps = 4;

constexpr float kAmplitude = 2.f;
float GroundHeight(float x, float z) { return bench::RollingHeight(x, z, kAmplitude); }
std::vector<float> Heights() { return bench::RollingHeights(kGrid, kAmplitude); }

// Trees on a jittered grid away from the boxes, the same for both runs.
bw::Vector3 TreeSpot(int i) {
  // Twenty columns by fifteen rows, shifted by whole metres that depend on i alone. Tree 21 is in
  // column 1, row 1: x = 10 + 12 + 777 % 5 = 24, z = 10 + 15 + 1113 % 7 = 25.
  float x = 10.f + static_cast<float>(i % 20) * 12.f + static_cast<float>((i * 37) % 5);
  float z = 10.f + static_cast<float>(i / 20) * 15.f + static_cast<float>((i * 53) % 7);
  // The position is the capsule's centre, so half its 8 m length puts the foot at ground height.
  return {x, GroundHeight(x, z) + 4.f, z};
}

bw::Vector3 BoxSpot(int i) {
  // Three metres between centres keeps the one metre boxes apart; they start 1 m up and drop the
  // last half metre or so.
  float x = 128.f + 3.f * static_cast<float>(i), z = 128.f;
  return {x, GroundHeight(x, z) + 1.f, z};
}

// ---- through our layer ----------------------------------------------------------------------

void BM_PhysicsStepOurLayer(benchmark::State& state) {
  bw::World world(bw::WorldOptions{":memory:", 1, false, false});
  auto& land = world.CreateGameObject("Land").AddComponent<bw::TerrainCollider>();
  land.SetHeights(kGrid, Heights());
  land.SetSize(kSize, kSize);
  for (int i = 0; i < kTrees; ++i) {
    bw::GameObject& tree = world.CreateGameObject("Tree");
    tree.transform().SetPosition(TreeSpot(i));
    auto& trunk = tree.AddComponent<bw::CapsuleCollider>();
    trunk.SetRadius(0.3f);
    trunk.SetHeight(8.f);
  }
  std::vector<bw::Rigidbody*> boxes;
  for (int i = 0; i < kBoxes; ++i) {
    bw::GameObject& box = world.CreateGameObject("Box");
    box.transform().SetPosition(BoxSpot(i));
    box.AddComponent<bw::BoxCollider>();
    boxes.push_back(&box.AddComponent<bw::Rigidbody>());
  }
  bw::PhysicsWorld& physics = bw::PhysicsWorld::Of(world);
  physics.SetSubsteps(kSubsteps);
  for (int i = 0; i < 100; ++i) physics.FixedStep(kFixedDt);  // let the boxes land

  for (auto _ : state) {
    for (auto* b : boxes) b->WakeUp();  // resting boxes would fall asleep and cost nothing
    physics.FixedStep(kFixedDt);
  }
}

// ---- bare Bullet, same bodies and configuration ----------------------------------------------

void BM_PhysicsStepBareBullet(benchmark::State& state) {
  bw::LayerCollisionMatrix layers;
  bw::BulletWorld bullet(layers);
  btDiscreteDynamicsWorld& dynamics = bullet.dynamics();

  // Bullet keeps a pointer into this array instead of copying it, so it must outlive the shape and
  // not be resized.
  std::vector<float> heights = Heights();
  float low = *std::min_element(heights.begin(), heights.end());
  float high = *std::max_element(heights.begin(), heights.end());
  btHeightfieldTerrainShape terrainShape(kGrid, kGrid, heights.data(), low, high, 1, false);
  terrainShape.buildAccelerator();
  btCollisionObject terrain;
  terrain.setCollisionShape(&terrainShape);
  // Bullet centres a heightfield on its own origin, vertically midway between low and high. The
  // offset undoes that: with low 0 and high 4, a sample of 3 lies at local 1 and is lifted by 2
  // back to 3; sideways, 127.5 puts the grid's edges at 0 and 255.
  terrain.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(kSize / 2, (low + high) / 2, kSize / 2)));
  terrain.setUserIndex2(0);
  terrain.setUserIndex3(-1);
  // Sleeping statics still meet the awake boxes, as Bullet drops a pair only when neither side is
  // active.
  terrain.forceActivationState(ISLAND_SLEEPING);
  dynamics.addCollisionObject(&terrain);

  // Bullet's height leaves out the round ends: 8 - 2 x 0.3 = 7.4 gives a trunk 8 m long overall.
  btCapsuleShape trunkShape(0.3f, 8.f - 0.6f);
  std::vector<std::unique_ptr<btCollisionObject>> trees;
  for (int i = 0; i < kTrees; ++i) {
    auto tree = std::make_unique<btCollisionObject>();
    bw::Vector3 p = TreeSpot(i);
    tree->setCollisionShape(&trunkShape);
    tree->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
    tree->setUserIndex2(0);
    tree->setUserIndex3(-1);
    tree->forceActivationState(ISLAND_SLEEPING);
    dynamics.addCollisionObject(tree.get());
    trees.push_back(std::move(tree));
  }

  btBoxShape boxShape(btVector3(0.5f, 0.5f, 0.5f));
  btVector3 inertia;
  boxShape.calculateLocalInertia(1.f, inertia);
  std::vector<std::unique_ptr<btRigidBody>> boxes;
  for (int i = 0; i < kBoxes; ++i) {
    bw::Vector3 p = BoxSpot(i);
    btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, &boxShape, inertia);
    auto box = std::make_unique<btRigidBody>(info);
    box->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
    box->setUserIndex2(0);
    box->setUserIndex3(i);
    dynamics.addRigidBody(box.get());
    boxes.push_back(std::move(box));
  }
  auto step = [&] {
    // With zero as the maximum of substeps, Bullet advances by exactly the time given, 0.02 / 4 =
    // 0.005 s, with no accumulator carrying a remainder over.
    for (int s = 0; s < kSubsteps; ++s) dynamics.stepSimulation(kFixedDt / kSubsteps, 0, kFixedDt / kSubsteps);
  };
  for (int i = 0; i < 100; ++i) step();

  for (auto _ : state) {
    for (auto& b : boxes) b->activate(true);
    step();
  }

  // The world holds plain pointers and, declared before the bodies and shapes, is destroyed after
  // them, so everything is taken out first.
  for (auto& b : boxes) dynamics.removeRigidBody(b.get());
  for (auto& t : trees) dynamics.removeCollisionObject(t.get());
  dynamics.removeCollisionObject(&terrain);
}

}  // namespace

BENCHMARK(BM_PhysicsStepOurLayer)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PhysicsStepBareBullet)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
