#include "content/visuals/Level1Scenery.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/Level1Terrain.h"
#include "content/visuals/BoulderMesh.h"
#include "content/visuals/Level1Materials.h"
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

GameObject& Root(Scene& scene) {
  if (GameObject* root = scene.Find(Level1Scenery::kRoot, true)) return *root;
  return scene.CreateGameObject(Level1Scenery::kRoot);
}

void Draw(GameObject& obj, std::shared_ptr<Mesh> mesh, std::vector<std::shared_ptr<Material>> materials,
          bool castShadows) {
  obj.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
  auto& renderer = obj.AddComponent<MeshRenderer>();
  renderer.SetSharedMaterials(std::move(materials));
  renderer.castShadows = castShadows;
}

}  // namespace

void Level1Scenery::AddGroundRow(Scene& scene, const Level1Materials& m, int row) {
  Transform& root = Root(scene).transform();
  for (int cx = 0; cx < TerrainMesh::kChunksPerSide; ++cx) {
    GameObject& chunk =
        scene.CreateGameObject("GroundChunk_" + std::to_string(cx) + "_" + std::to_string(row), &root);
    // The ground only takes shadows: its gentle swells cast none worth a shadow pass.
    Draw(chunk, TerrainMesh::Chunk(cx, row), {m.grass, m.road}, false);
  }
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

void Level1Scenery::AddRocks(Scene& scene, const Level1Materials& m) {
  std::vector<Vector3> trees;
  if (GameObject* forest = scene.Find("Forest", true))
    for (Transform* tree : forest->transform().children()) trees.push_back(tree->position());
  Transform& root = scene.CreateGameObject("Rocks", &Root(scene).transform()).transform();
  Random random(4409);
  int placed = 0;
  for (int attempt = 0; placed < kRocks && attempt < kRocks * 20; ++attempt) {
    const float side = random.Range(0, 2) == 0 ? -1.f : 1.f;
    // Most lie along the banks, where the road's travellers see them.
    const float reach = random.value() < 0.7f ? random.Range(1.5f, 14.f) : random.Range(14.f, 120.f);
    const float x = side * (Level1Terrain::kRoadHalfWidth + reach);
    const float z = random.Range(-90.f, 290.f);
    const Vector3 size{random.Range(1.f, 3.2f), random.Range(0.7f, 1.9f), random.Range(1.f, 3.f)};
    bool clear = true;
    for (const Vector3& t : trees)
      if (std::hypot(t.x - x, t.z - z) < 1.f + size.x) clear = false;
    if (!clear) continue;
    GameObject& rock = scene.CreateGameObject("rock_" + std::to_string(placed), &root);
    // Sunk a little, so no slope shows daylight under it.
    rock.transform().SetPosition({x, Level1Terrain::HeightAt(x, z) - 0.1f * size.y, z});
    rock.transform().SetRotation(Quaternion::Euler(0, random.Range(0.f, 360.f), 0));
    rock.transform().SetLocalScale(size);
    Draw(rock, BoulderMesh::Build(static_cast<std::uint32_t>(100 + placed)), {m.stone}, true);
    ++placed;
  }
}

void Level1Scenery::Batch(Scene& scene) { StaticBatch::Combine(Root(scene)); }

}  // namespace bw::content
