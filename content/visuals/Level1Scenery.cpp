#include "content/visuals/Level1Scenery.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/Level1Terrain.h"
#include "content/visuals/Level1Materials.h"
#include "content/visuals/LumpMesh.h"
#include "content/visuals/PineMesh.h"
#include "content/visuals/TerrainMesh.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatch.h"

namespace bw::content {

namespace {

constexpr const char* kGround = "Ground";

// A group under the scenery root, made on first use.
Transform& Group(Scene& scene, const char* name) {
  GameObject* root = scene.Find(Level1Scenery::kRoot, true);
  if (!root) root = &scene.CreateGameObject(Level1Scenery::kRoot);
  if (Transform* group = root->transform().Find(name)) return *group;
  return scene.CreateGameObject(name, &root->transform()).transform();
}

void Draw(GameObject& obj, std::shared_ptr<Mesh> mesh, std::vector<std::shared_ptr<Material>> materials,
          bool castShadows) {
  obj.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
  auto& renderer = obj.AddComponent<MeshRenderer>();
  renderer.SetSharedMaterials(std::move(materials));
  renderer.castShadows = castShadows;
}

std::vector<Vector3> TreePositions(Scene& scene) {
  std::vector<Vector3> trees;
  if (GameObject* forest = scene.Find("Forest", true))
    for (Transform* tree : forest->transform().children()) trees.push_back(tree->position());
  return trees;
}

bool ClearOf(const std::vector<Vector3>& trees, float x, float z, float gap) {
  return std::none_of(trees.begin(), trees.end(), [&](Vector3 t) { return std::hypot(t.x - x, t.z - z) < gap; });
}

// Still things standing on the ground off the road; `shape` picks the mesh.
struct Placed {
  Vector3 at, size;
  float yaw;
  int shape;
};

// Made in order along each side of the road: what the camera sees of a side is then one run of
// neighbours in the batch, which the renderer draws as one call.
void AddPlaced(Scene& scene, Transform& group, const char* prefix, std::vector<Placed> things,
               const std::function<std::shared_ptr<Mesh>(int)>& mesh, const std::shared_ptr<Material>& material) {
  std::sort(things.begin(), things.end(), [](const Placed& a, const Placed& b) {
    return (a.at.x < 0.f) != (b.at.x < 0.f) ? a.at.x < 0.f : a.at.z < b.at.z;
  });
  for (size_t i = 0; i < things.size(); ++i) {
    GameObject& obj = scene.CreateGameObject(prefix + std::to_string(i), &group);
    obj.transform().SetPosition(things[i].at);
    obj.transform().SetRotation(Quaternion::Euler(0, things[i].yaw, 0));
    obj.transform().SetLocalScale(things[i].size);
    Draw(obj, mesh(things[i].shape), {material}, true);
  }
  StaticBatch::Combine(group.gameObject());
}

}  // namespace

void Level1Scenery::AddGroundRow(Scene& scene, const Level1Materials& m, int row) {
  Transform& ground = Group(scene, kGround);
  for (int cx = 0; cx < TerrainMesh::kChunksPerSide; ++cx) {
    GameObject& chunk =
        scene.CreateGameObject("GroundChunk_" + std::to_string(cx) + "_" + std::to_string(row), &ground);
    // The ground only takes shadows: its gentle swells cast none worth a shadow pass.
    Draw(chunk, TerrainMesh::Chunk(cx, row), {m.grass, m.road}, false);
  }
}

void Level1Scenery::BatchGround(Scene& scene) { StaticBatch::Combine(Group(scene, kGround).gameObject()); }

void Level1Scenery::AddRocks(Scene& scene, const Level1Materials& m) {
  const std::vector<Vector3> trees = TreePositions(scene);
  std::vector<Placed> rocks;
  Random random(4409);
  for (int attempt = 0; static_cast<int>(rocks.size()) < kRocks && attempt < kRocks * 20; ++attempt) {
    const float side = random.Range(0, 2) == 0 ? -1.f : 1.f;
    // Most lie along the banks, where the road's travellers see them.
    const float reach = random.value() < 0.7f ? random.Range(1.5f, 14.f) : random.Range(14.f, 120.f);
    const float x = side * (Level1Terrain::kRoadHalfWidth + reach);
    const float z = random.Range(-90.f, 290.f);
    const Vector3 size{random.Range(1.f, 3.2f), random.Range(0.7f, 1.9f), random.Range(1.f, 3.f)};
    const float yaw = random.Range(0.f, 360.f);
    if (!ClearOf(trees, x, z, 1.f + size.x)) continue;
    // Sunk a little, so no slope shows daylight under it.
    rocks.push_back({{x, Level1Terrain::HeightAt(x, z) - 0.1f * size.y, z}, size, yaw, static_cast<int>(rocks.size())});
  }
  // The impact sounds know stone by "rock" in a name, should these ever get colliders.
  AddPlaced(scene, Group(scene, "Rocks"), "rock_", std::move(rocks),
            [](int shape) { return LumpMesh::Build(static_cast<std::uint32_t>(100 + shape), 1, false); }, m.stone);
}

void Level1Scenery::AddUndergrowth(Scene& scene, const Level1Materials& m) {
  const std::vector<Vector3> trees = TreePositions(scene);
  constexpr int kShapes = 8;
  std::vector<std::shared_ptr<Mesh>> shapes;
  for (int i = 0; i < kShapes; ++i) shapes.push_back(LumpMesh::Build(static_cast<std::uint32_t>(300 + i), 1, true));
  std::vector<Placed> bushes;
  Random random(5501);
  for (int attempt = 0; static_cast<int>(bushes.size()) < kBushes && attempt < kBushes * 4; ++attempt) {
    const float side = random.Range(0, 2) == 0 ? -1.f : 1.f;
    // Thickest at the forest's edge, along the verges, thinning out up the banks.
    const float reach = -0.5f + 40.f * random.value() * random.value();
    const float x = side * (Level1Terrain::kRoadHalfWidth + reach);
    const float z = random.Range(-95.f, 295.f);
    const Vector3 size{random.Range(1.2f, 2.6f), random.Range(1.5f, 2.6f), random.Range(1.2f, 2.6f)};
    const float yaw = random.Range(0.f, 360.f);
    const int shape = random.Range(0, kShapes);
    if (!ClearOf(trees, x, z, 0.8f)) continue;
    bushes.push_back({{x, Level1Terrain::HeightAt(x, z) - 0.05f * size.y, z}, size, yaw, shape});
  }
  AddPlaced(scene, Group(scene, "Undergrowth"), "bush_", std::move(bushes),
            [&](int shape) { return shapes[static_cast<size_t>(shape)]; }, m.leaves);
}

void Level1Scenery::AddTreeModels(Scene& scene, const Level1Materials& m) {
  GameObject* forest = scene.Find("Forest", true);
  if (!forest) return;
  const std::shared_ptr<Mesh> pine = PineMesh::Build();
  Random random(2203);  // the same turns and heights every time
  for (Transform* tree : forest->transform().children()) {
    const CapsuleCollider* trunk = tree->gameObject().GetComponent<CapsuleCollider>();
    const float girth = trunk ? trunk->radius() / PineMesh::kTrunkRadius : 1.f;
    const float half = trunk ? trunk->height() / 2.f : 6.f;
    GameObject& model = scene.CreateGameObject("PineModel", tree);
    // The capsule's centre is half its height over the ground: the model stands at its foot.
    model.transform().SetLocalPosition({0, -half, 0});
    model.transform().SetLocalRotation(Quaternion::Euler(0, random.Range(0.f, 360.f), 0));
    model.transform().SetLocalScale({girth, random.Range(0.88f, 1.15f), girth});
    Draw(model, pine, {m.bark, m.needles}, true);
  }
}

}  // namespace bw::content
