#include "content/visuals/StageDressing.h"

#include <memory>

#include "content/Level1Terrain.h"
#include "content/visuals/GeneratedTextures.h"
#include "content/visuals/Level1Materials.h"
#include "content/visuals/PatchMesh.h"
#include "content/visuals/RenderCheck.h"
#include "content/visuals/SheetMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace bw::content {

namespace {

// A child at the given world height over the parent, drawing the mesh with the material.
void Layer(GameObject& parent, const char* name, float worldY, std::shared_ptr<Mesh> mesh,
           std::shared_ptr<Material> material) {
  GameObject& obj = parent.world().CreateGameObject(name, &parent.transform());
  const Vector3 at = parent.transform().position();
  obj.transform().SetPosition({at.x, worldY, at.z});
  obj.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
  auto& renderer = obj.AddComponent<MeshRenderer>();
  renderer.SetSharedMaterial(std::move(material));
  renderer.castShadows = false;
}

// Wider than the road: the rim tucks under the banks' first rise.
constexpr float kOverBanks = 1.5f;

std::shared_ptr<Material> StreamBed(const char* name) {
  auto bed = StandardMaterial(name, Color(0.42f, 0.4f, 0.34f), 0.5f);
  bed->SetMainTexture(StoneTexture());
  return bed;
}

std::shared_ptr<Material> StreamWater(const char* name) {
  auto water = std::make_shared<Material>("Water");
  water->name = name;
  water->SetMainTexture(WaterRippleTexture());
  water->SetTextureScale("_MainTex", {0.5f, 0.5f});
  return water;
}

}  // namespace

void StageDressing::DressMudHole(GameObject& surface) {
  if (!WorldIsDrawn(surface.world())) return;
  auto mud = StandardMaterial("Mud", Color::white(), 0.45f);  // wet: a broad sheen
  mud->SetMainTexture(MudTexture());
  // The rim lies just under the road, so the mud's edge is wherever its lumps come up through
  // it; the middle stands a little over the slab's top, so tyres sink in.
  Layer(surface, "MudModel", -0.03f,
        PatchMesh::Build(Level1Terrain::kRoadHalfWidth + kOverBanks, 12.5f, 0.15f, 4.f, 501), std::move(mud));
}

void StageDressing::DressFord(GameObject& ford) {
  if (!WorldIsDrawn(ford.world())) return;
  Layer(ford, "FordBed", 0.03f, PatchMesh::Build(Level1Terrain::kRoadHalfWidth + kOverBanks, 9.f, 0.02f, 2.f, 601),
        StreamBed("FordBed"));
  // Over the lower part of the tyres; its ends run down into the road.
  Layer(ford, "FordWater", 0.3f,
        SheetMesh::Build(2.f * (Level1Terrain::kRoadHalfWidth + 4.f), 14.f, 0.7f, 6.f, 2.f, 0.36f),
        StreamWater("FordWater"));
}

void StageDressing::DressCoolingPool(GameObject& pool) {
  if (!WorldIsDrawn(pool.world())) return;
  // Cold spring water a hand deep, spread over the road itself: the splash is what cools the
  // engine. Its ends run down into the road.
  Layer(pool, "PoolBed", 0.02f, PatchMesh::Build(Level1Terrain::kRoadHalfWidth, 5.f, 0.02f, 2.f, 701),
        StreamBed("PoolBed"));
  Layer(pool, "PoolWater", 0.08f,
        SheetMesh::Build(2.f * Level1Terrain::kRoadHalfWidth - 1.f, 9.f, 0.7f, 6.f, 1.f, 0.1f),
        StreamWater("PoolWater"));
}

}  // namespace bw::content
