#include "content/Level1World.h"

#include <string>
#include <vector>

#include "content/Level1Terrain.h"
#include "content/TruckSpawnPoint.h"
#include "content/visuals/StageDressing.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TerrainCollider.h"
#include "game/common/SceneNames.h"
#include "game/flow/FailZone.h"
#include "game/flow/LevelFinisher.h"
#include "game/flow/StageRoute.h"
#include "game/terrain/VertexEditWater.h"
#include "game/terrain/VertexEditer.h"
#include "game/terrain/ZVC_WheelCollider.h"
#include "game/truck/EngineCooler.h"
#include "game/truck/ZVC_CarControllerV3.h"
#include "vehicle/ZVC_GroundMaterials.h"
#include "vehicle/ZVC_TruckBuilder.h"

namespace bw::content {

namespace {

using vehicle::ZVC_TruckBuilder;

constexpr const char* kMudMaterial = "Mud";

struct StageLayout {
  float start, finish;  // z of the start point and the finish line along the road
};
constexpr StageLayout kStages[] = {{0.f, 45.f}, {60.f, 140.f}, {150.f, 230.f}};

GameObject& Volume(Scene& scene, const std::string& name, Transform& parent, Vector3 at, Vector3 size) {
  GameObject& obj = scene.CreateGameObject(name, &parent);
  obj.transform().SetPosition(at);
  auto& box = obj.AddComponent<BoxCollider>();
  box.SetSize(size);
  box.SetTrigger(true);
  return obj;
}

void AddTerrain(Scene& scene) {
  World& world = scene.world();
  vehicle::ZVC_GroundMaterial mud;
  mud.physicMaterial = kMudMaterial;
  mud.forwardStiffness = kMudForwardStiffness;
  mud.sidewaysStiffness = 0.6f;
  mud.damp = 4.f;
  vehicle::ZVC_GroundMaterials::Instance(world).Set(mud);

  const int n = Level1Terrain::kResolution;
  std::vector<float> heights(static_cast<size_t>(n) * n);
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      float wx = Level1Terrain::kCorner.x + Level1Terrain::kSizeX * static_cast<float>(x) / (n - 1);
      float wz = Level1Terrain::kCorner.z + Level1Terrain::kSizeZ * static_cast<float>(z) / (n - 1);
      heights[static_cast<size_t>(z) * n + x] = Level1Terrain::HeightAt(wx, wz);
    }
  GameObject& terrain = scene.CreateGameObject("Terrain");
  terrain.transform().SetPosition(Level1Terrain::kCorner);
  auto& ground = terrain.AddComponent<TerrainCollider>();
  ground.SetSize(Level1Terrain::kSizeX, Level1Terrain::kSizeZ);
  ground.SetHeights(n, std::move(heights));
}

void AddTrees(Scene& scene) {
  GameObject& forest = scene.CreateGameObject("Forest");
  Random random(1701);  // the same forest every time
  for (int i = 0; i < kLevel1Trees; ++i) {
    float side = random.Range(0, 2) == 0 ? -1.f : 1.f;
    // Most line the road along the stages, where the driver sees them through the fog; the rest
    // thin out up the banks and beyond the ends.
    const bool verge = random.value() < 0.8f;
    float reach = verge ? random.Range(1.5f, 8.f) : random.Range(8.f, 160.f);
    float x = side * (Level1Terrain::kRoadHalfWidth + reach);
    float z = verge ? random.Range(-30.f, 250.f) : random.Range(-90.f, 290.f);
    GameObject& tree = scene.CreateGameObject("pine_tree_" + std::to_string(i), &forest.transform());
    tree.tag = game::tags::kTree;
    tree.transform().SetPosition({x, Level1Terrain::HeightAt(x, z) + 6.f, z});
    auto& trunk = tree.AddComponent<CapsuleCollider>();
    trunk.SetRadius(random.Range(0.3f, 0.5f));
    trunk.SetHeight(12.f);
  }
}

void AddTruck(Scene& scene) {
  auto& truck = ZVC_TruckBuilder::BuildTruck<game::ZVC_CarControllerV3, game::ZVC_WheelCollider>(
      scene.world(), {0, ZVC_TruckBuilder::kRideHeight, kStages[0].start}, Quaternion::identity(), "Truck");
  truck.gameObject().tag = game::tags::kPlayer;
  truck.Heater = 1.f;  // normal drive until a drive-mode switch says otherwise
  ZVC_TruckBuilder::BuildTrailer(truck);
}

}  // namespace

void FurnishStage(Scene& scene, GameObject& stage, int index) {
  const StageLayout& layout = kStages[index];
  Transform& root = stage.transform();
  GameObject& start = scene.CreateGameObject("StartPoint", &root);
  start.transform().SetPosition({0, ZVC_TruckBuilder::kRideHeight, layout.start});
  start.AddComponent<TruckSpawnPoint>();

  Volume(scene, "Finish", root, {0, 2, layout.finish}, {2 * Level1Terrain::kRoadHalfWidth, 6, 4})
      .AddComponent<game::LevelFinisher>();
  // The autopilot keeps to the middle of the road, straight into the finish.
  auto& route = stage.AddComponent<game::StageRoute>();
  for (float z = layout.start + 15.f; z < layout.finish; z += 15.f) route.waypoints.push_back({0, 0, z});
  route.waypoints.push_back({0, 0, layout.finish});
  // The banks beside the road fall away into a gully at the stage's far end: going off the road
  // there fails the stage.
  for (float side : {-1.f, 1.f})
    Volume(scene, side < 0 ? "GullyLeft" : "GullyRight", root,
           {side * (Level1Terrain::kRoadHalfWidth + 6.f), 1, layout.finish - 10.f}, {6, 6, 20})
        .AddComponent<game::FailZone>();

  if (index == 0) {
    // A spring across the road halfway along: standing in it cools the engine.
    GameObject& pool = Volume(scene, "CoolingZone", root, {0, 1.5f, 25.f}, {2 * Level1Terrain::kRoadHalfWidth, 3, 10});
    pool.AddComponent<game::EngineCooler>();
    StageDressing::DressCoolingPool(pool);
    route.coolAt = {0, 0, 25.f};
    route.coolHeat = 300.f;
  }
  if (index == 1) {
    // A mud hole across the road: grips at 0.3 going forwards, and takes tracks. Rear-wheel
    // drive only crawls through it; all six wheels pull the truck through.
    route.heavyDrive = true;
    float z = (layout.start + layout.finish) / 2;
    GameObject& mud = scene.CreateGameObject("MudHole", &root);
    mud.transform().SetPosition({0, -0.45f, z});
    auto& slab = mud.AddComponent<BoxCollider>();
    slab.SetSize({2 * Level1Terrain::kRoadHalfWidth, 1, 24});
    slab.SetSharedMaterial(PhysicsWorld::Of(scene.world()).materials().Get(kMudMaterial));
    GameObject& surface = Volume(scene, "MudSurface", root, {0, 0.3f, z}, {2 * Level1Terrain::kRoadHalfWidth, 1, 24});
    surface.tag = game::tags::kWheel;
    surface.AddComponent<game::VertexEditer>();
    StageDressing::DressMudHole(surface);
  }
  if (index == 2) {
    GameObject& water = Volume(scene, "Ford", root, {0, 0.6f, (layout.start + layout.finish) / 2},
                               {2 * Level1Terrain::kRoadHalfWidth, 1.2f, 14});
    water.tag = game::tags::kWater;
    water.AddComponent<game::VertexEditWater>();
    StageDressing::DressFord(water);
  }
}

void AddLevel1WorldSteps(SceneSteps& steps) {
  steps.Add(AddTerrain);
  steps.Add(AddTrees);
  steps.Add(AddTruck);
}

}  // namespace bw::content
