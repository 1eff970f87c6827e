/*
 * Reads the forest's parameters into a plan, then gives TerrainLink a callback that plants the
 * trees from the terrain's shape. The plan is complete by then: species with their fallbacks,
 * crowns, extra components and the root object. Planting takes places from one random stream and
 * looks from another. Capsule, known crown and components are added whether or not the world is
 * drawn; only the model child depends on that.
 */
#include "content/generators/ForestGenerator.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/generators/ComponentList.h"
#include "content/generators/DefaultMaterials.h"
#include "content/generators/ParamReaders.h"
#include "content/generators/RoadsidePlacer.h"
#include "content/generators/TerrainLink.h"
#include "content/generators/TerrainShape.h"
#include "content/generators/ValueParams.h"
#include "content/visuals/BirchMesh.h"
#include "content/visuals/PineMesh.h"
#include "content/visuals/SpruceMesh.h"
#include "content/visuals/TreeMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/CanopyVolume.h"

namespace bw::content {

namespace {

struct Species {
  std::shared_ptr<Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;
  float share = 1.f;
  std::string name;
  float height = 12.f;
  Vector2 radius{0.3f, 0.5f};
  std::optional<TreeMesh::Crown> crown;  // in the mesh's units; none for a mesh of unknown shape
};

// The crown of a generated tree mesh, from its description; read headless too, where no mesh is
// made, so the camera keeps out of the same crowns everywhere.
std::optional<TreeMesh::Crown> CrownOfMesh(const Json& desc) {
  // A null description stands for the mesh Run falls back on, a pine of default height and seed 0.
  if (desc.is_null()) return PineMesh::CrownOf(PineMesh::kHeight, 0);  // the forest's own default
  if (!desc.is_object() || !desc.contains("generate") || !desc["generate"].is_string()) return std::nullopt;
  const std::string kind = desc["generate"].get<std::string>();
  auto number = [&desc](const char* key, float fallback) {
    return desc.contains(key) && desc[key].is_number() ? desc[key].get<float>() : fallback;
  };
  const auto seed = static_cast<std::uint32_t>(number("seed", 0.f));
  if (kind == "Pine") return PineMesh::CrownOf(number("height", PineMesh::kHeight), seed);
  if (kind == "Spruce") return SpruceMesh::CrownOf(number("height", SpruceMesh::kHeight), seed);
  if (kind == "Birch") return BirchMesh::CrownOf(number("height", BirchMesh::kHeight), seed);
  return std::nullopt;
}

// "crown": [base, top, baseRadius, topRadius] for a mesh the forest cannot measure.
void ReadCrown(Params& p, std::optional<TreeMesh::Crown>& crown) {
  std::vector<float> v;
  if (!p.Read("crown", v)) return;
  // A rejected list, like a missing one, leaves the crown as it was, so a measured crown survives
  // a bad override.
  if (v.size() != 4 || v[1] <= v[0] || v[2] < 0.f || v[3] < 0.f) {
    p.Error("crown", "expected [base, top, baseRadius, topRadius] with top above base and radii not below 0");
    return;
  }
  crown = TreeMesh::Crown{v[0], v[1], v[2], v[3]};
}

// Holds all that Plant needs, so planting no longer touches the parameters. The root is a Ref that
// Plant resolves again, planting nothing if it comes back null.
struct ForestPlan {
  int count = 300;
  std::uint64_t seed = 1701;
  RoadsideSpread spread;
  Vector2 stretch{0.88f, 1.15f};
  std::string tag = "Tree";
  bool shadows = true;
  bool drawn = false;
  std::vector<Species> species;
  std::shared_ptr<ComponentList> components;
  Ref<GameObject> root;
};

void ReadSpecies(Params& p, const Species& base, std::vector<Species>& out, bool drawn) {
  ReadEach(p, "species", "Forest.species", [&](Params& q, size_t) {
    // Each entry starts as a copy of the forest's own values, so name, height and radius left out
    // of it fall back to those.
    Species s = base;
    // The crown is not inherited: it is measured from this entry's mesh description, then replaced
    // by the entry's own "crown" if that is valid.
    s.crown = CrownOfMesh(q.Raw("mesh"));
    s.mesh = ReadVisual<Mesh>(q, "mesh", drawn);
    ReadCrown(q, s.crown);
    s.materials = ReadMaterials(q, "materials", drawn);
    s.share = q.Get("share", s.share);
    s.name = q.Get("name", s.name);
    s.height = q.Get("height", s.height);
    s.radius = ReadRange(q, "radius", s.radius);
    // Dropping such entries keeps the shares that Pick adds up above zero. If none remain, Run
    // uses the base species.
    if (s.share <= 0.f) return;
    out.push_back(std::move(s));
  });
}

// A species by share, from the looks stream.
const Species& Pick(const std::vector<Species>& species, Random& random) {
  float total = 0.f;
  for (const Species& s : species) total += s.share;
  // Walks the shares as segments of one line: with shares 3 and 1, a draw of 3.5 passes the first,
  // leaves 0.5 and lands in the second.
  float at = random.Range(0.f, total);
  for (const Species& s : species) {
    if (at <= s.share) return s;
    at -= s.share;
  }
  // Reached only if rounding in the subtractions leaves a remainder past the last share.
  return species.back();
}

// The crown in the tree object's space: the model stands at the capsule's foot, scaled across by
// its girth and up by its stretch.
void AddCrown(GameObject& tree, const TreeMesh::Crown& crown, float height, float girth, float stretch) {
  auto& volume = tree.AddComponent<game::CanopyVolume>();
  // The tree's origin is the capsule's centre, so a 12 m tree has its foot at -6, and a crown base
  // of 3 at stretch 1 lies at -3.
  const float foot = -height * 0.5f;
  volume.base = foot + crown.base * stretch;
  volume.top = foot + crown.top * stretch;
  volume.baseRadius = crown.baseRadius * girth;
  volume.topRadius = crown.topRadius * girth;
}

void Plant(const ForestPlan& plan, const TerrainShape& terrain, ReadContext& ctx) {
  GameObject* root = plan.root.get();
  if (!root || plan.species.empty()) return;
  Scene& scene = root->scene();
  const RoadsidePlacer placer(terrain, plan.spread);
  Random where(plan.seed);                           // places and girths: the layout
  // A seed derived from the first keeps the streams apart: seed 0 gives 0 and 1. Since species
  // come from here, adding one does not shift the places drawn from the other stream.
  Random looks(plan.seed * 0x9E3779B97F4A7C15ull + 1);  // species, turns and heights
  int planted = 0;
  // Limits the attempts to ten per wanted tree, 3000 for 300, so a terrain with few usable spots
  // gets fewer trees instead of an endless loop.
  for (int draw = 0; planted < plan.count && draw < plan.count * 10; ++draw) {
    const std::optional<RoadsideSpot> spot = placer.Draw(where);
    const Species& species = Pick(plan.species, looks);
    const float radius = where.Range(species.radius.x, species.radius.y);
    const float yaw = looks.Range(0.f, 360.f), stretch = looks.Range(plan.stretch.x, plan.stretch.y);
    // Skipped only after the species, radius, turn and stretch are drawn, so a failed attempt uses
    // up those numbers too. Skipping earlier would change the trees that follow.
    if (!spot) continue;
    // Scale that brings the mesh's trunk to the radius of this tree's capsule.
    const float girth = radius / TreeMesh::kTrunkRadius;
    GameObject& tree = scene.CreateGameObject(species.name + "_" + std::to_string(planted++), &root->transform());
    tree.tag = plan.tag;
    tree.transform().SetPosition(spot->position + Vector3(0, species.height * 0.5f, 0));
    auto& trunk = tree.AddComponent<CapsuleCollider>();
    trunk.SetRadius(radius);
    trunk.SetHeight(species.height);
    if (species.crown) AddCrown(tree, *species.crown, species.height, girth, stretch);
    plan.components->Attach(tree, ctx);
    // Worlds that are not drawn stop here with the tree already numbered, so names match those in
    // drawn worlds.
    if (!plan.drawn || !species.mesh) continue;
    GameObject& model = scene.CreateGameObject("Model", &tree.transform());
    // The capsule's centre is half its height over the ground: the model stands at its foot.
    model.transform().SetLocalPosition({0, -species.height * 0.5f, 0});
    model.transform().SetLocalRotation(Quaternion::Euler(0, yaw, 0));
    // The stretch shapes the model and the crown volume, while the capsule keeps the species'
    // height.
    model.transform().SetLocalScale({girth, stretch, girth});
    model.AddComponent<MeshFilter>().SetSharedMesh(species.mesh);
    auto& renderer = model.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterials(species.materials);
    renderer.castShadows = plan.shadows;
  }
}

}  // namespace

void ForestGenerator::Run(GenerateContext& g) {
  Params& p = g.params();
  ReadContext& ctx = g.ctx();
  auto plan = std::make_shared<ForestPlan>();
  plan->drawn = g.visuals();
  plan->count = std::max(p.Get("count", plan->count), 0);
  plan->seed = ReadSeed(p, "seed", static_cast<std::uint32_t>(plan->seed));
  plan->spread.Read(p);
  plan->stretch = ReadRange(p, "stretch", plan->stretch);
  plan->tag = p.Get("tag", plan->tag);
  plan->shadows = p.Get("shadows", plan->shadows);

  Species base;
  base.crown = CrownOfMesh(Json());
  ReadCrown(p, base.crown);
  base.name = p.Get<std::string>("name", "pine_tree");
  base.height = std::max(p.Get("height", base.height), 0.5f);
  base.radius = ReadRange(p, "radius", base.radius);
  ReadSpecies(p, base, plan->species, plan->drawn);
  if (plan->species.empty()) plan->species.push_back(base);
  for (Species& s : plan->species) {
    // Entries can set their own height, which the limit on the base does not cover.
    s.height = std::max(s.height, 0.5f);
    if (!plan->drawn) continue;
    // Without parameters the Pine generator takes its default height and seed 0, the same pair
    // CrownOfMesh assumes for a missing description, so crown and mesh agree.
    if (!s.mesh) s.mesh = ctx.types().MakeResource<Mesh>(Json{{"generate", "Pine"}}, ctx);
    if (s.materials.empty())
      s.materials = {DefaultMaterials::Get(ctx, DefaultMaterials::Kind::Bark),
                     DefaultMaterials::Get(ctx, DefaultMaterials::Kind::Needles)};
  }
  plan->components = std::make_shared<ComponentList>(Json(p.Raw("components")), "Forest.components");
  plan->root = &g.object();
  // The callback shares ownership of the plan, so the plan lives as long as the callback does; ctx
  // is held by reference and must still exist when the callback runs.
  TerrainLink::With(g, "Forest", [plan, &ctx](const TerrainShape& terrain) { Plant(*plan, terrain, ctx); });
}

}  // namespace bw::content
