/*
 * Scatters meshes beside a terrain's road, the same way for the same seed and settings. Run
 * gathers parameters, meshes and material into a shared plan, falling back on the Defaults it is
 * passed, and gives TerrainLink a callback that holds the plan. With the terrain's shape at hand,
 * Lay draws spots from a RoadsidePlacer, drops the unsuitable ones, sorts the rest, makes a child
 * object for each and combines them under the root.
 */
#include "content/generators/ScatterGenerator.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/generators/DefaultMaterials.h"
#include "content/generators/ParamReaders.h"
#include "content/generators/RoadsidePlacer.h"
#include "content/generators/TerrainLink.h"
#include "content/generators/TerrainShape.h"
#include "content/generators/ValueParams.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatch.h"

namespace bw::content {

const ScatterGenerator::Defaults ScatterGenerator::kRocks{
    "Rocks", 40, 4409, 0.7f, {1.5f, 14.f}, {14.f, 120.f}, {1.f, 0.7f, 1.f}, {3.2f, 1.9f, 3.f}, 0.1f, 40, false, 100,
    false, "rock", 1.f};
const ScatterGenerator::Defaults ScatterGenerator::kUndergrowth{
    "Undergrowth", 400, 5501, 0.75f, {-0.5f, 6.f}, {6.f, 40.f}, {1.2f, 1.5f, 1.2f}, {2.6f, 2.6f, 2.6f}, 0.05f, 8, true,
    300, true, "bush", 0.8f};
const ScatterGenerator::Defaults ScatterGenerator::kScatter{
    "Scatter", 40, 1, 0.7f, {1.5f, 14.f}, {14.f, 120.f}, {1.f, 1.f, 1.f}, {2.f, 2.f, 2.f}, 0.f, 8, false, 1,
    false, "piece", 0.5f};

namespace {

// A placement decided on but not yet made into an object, so the whole set can be sorted first.
struct Piece {
  Vector3 at, size;
  Quaternion rotation;
  int shape;
  float along, offset;
};

// All that Lay needs besides the terrain, since the GenerateContext isn't passed on to it. The
// root is a Ref, which Lay checks before use.
struct ScatterPlan {
  int count = 0;
  std::uint64_t seed = 0;
  RoadsideSpread spread;
  Vector3 minSize, maxSize;
  float sink = 0.f, lift = 0.f;
  std::vector<std::shared_ptr<Mesh>> meshes;
  std::shared_ptr<Material> material;
  std::string name;
  std::string avoid;
  float avoidGap = 0.f;
  bool shadows = true;
  bool tilt = false;
  Ref<GameObject> root;
};

// The ground's up direction at (x, z), from the heights a metre either way.
Vector3 GroundNormal(const TerrainShape& terrain, float x, float z) {
  // The two heights are 2 m apart, hence the 2 in the normal. Ground climbing 1 m per metre along
  // x gives dx = 2 and a normal along (-2, 2, 0), leaning 45 degrees back from the climb.
  const float dx = terrain.HeightAt(x + 1.f, z) - terrain.HeightAt(x - 1.f, z);
  const float dz = terrain.HeightAt(x, z + 1.f) - terrain.HeightAt(x, z - 1.f);
  return Vector3(-dx, 2.f, -dz).normalized();
}

// Sorts its bounds, so a minimum size above the maximum still gives a proper range.
float Draw(Random& r, float lo, float hi) { return r.Range(std::min(lo, hi), std::max(lo, hi)); }

void Lay(const ScatterPlan& plan, const TerrainShape& terrain) {
  GameObject* root = plan.root.get();
  if (!root || plan.meshes.empty()) return;
  Scene& scene = root->scene();
  std::vector<Vector3> avoid;
  if (!plan.avoid.empty()) {
    std::vector<GameObject*> found;
    scene.FindAllWithTag(plan.avoid, found);
    for (GameObject* o : found) avoid.push_back(o->transform().position());
  }
  const RoadsidePlacer placer(terrain, plan.spread);
  Random random(plan.seed);
  std::vector<Piece> pieces;
  // Up to twenty tries are allowed for each piece wanted, so a crowded or short road ends with
  // fewer pieces instead of looping forever: a count of 40 stops after 800 tries.
  for (int attempt = 0; static_cast<int>(pieces.size()) < plan.count && attempt < plan.count * 20; ++attempt) {
    const std::optional<RoadsideSpot> spot = placer.Draw(random);
    // Size, yaw and shape are drawn even when there is no spot, so a refused try uses up the same
    // draws as an accepted one. Skipping sooner would shift each later piece and change the layout
    // a seed gives. The braces also fix the order of the draws as x, y, z.
    const Vector3 size{Draw(random, plan.minSize.x, plan.maxSize.x), Draw(random, plan.minSize.y, plan.maxSize.y),
                       Draw(random, plan.minSize.z, plan.maxSize.z)};
    const float yaw = random.Range(0.f, 360.f);
    const int shape = random.Range(0, static_cast<int>(plan.meshes.size()));
    if (!spot) continue;
    // Half the piece's wider side is added to the gap: 1 m of avoidGap and a piece 3 m by 2 m keep
    // its centre 2.5 m from a tagged object's position. Pieces aren't tested against each other.
    const float gap = plan.avoidGap + 0.5f * std::max(size.x, size.z);
    const bool crowded = std::any_of(avoid.begin(), avoid.end(), [&](Vector3 t) {
      return std::hypot(t.x - spot->position.x, t.z - spot->position.z) < gap;
    });
    if (crowded) continue;
    // Sunk a little, so no slope shows daylight under it.
    const Vector3 at = spot->position + Vector3(0, plan.lift - plan.sink * size.y, 0);
    // The yaw turns the piece about its own upright axis first; the tilt, multiplied on the left,
    // then leans the turned piece to the slope.
    Quaternion rotation = Quaternion::Euler(0, yaw, 0);
    if (plan.tilt)
      rotation = Quaternion::FromToRotation(Vector3::up(), GroundNormal(terrain, at.x, at.z)) * rotation;
    pieces.push_back({at, size, rotation, shape, spot->along, spot->offset});
  }
  // Left of the road first, then right, each side in order along the road, so pieces that follow
  // one another in the list are mostly neighbours on the ground. The numbers in the object names
  // follow this order too.
  std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
    return (a.offset < 0.f) != (b.offset < 0.f) ? a.offset < 0.f : a.along < b.along;
  });
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    GameObject& obj = scene.CreateGameObject(plan.name + "_" + std::to_string(i), &root->transform());
    obj.transform().SetPosition(piece.at);
    obj.transform().SetRotation(piece.rotation);
    obj.transform().SetLocalScale(piece.size);
    obj.AddComponent<MeshFilter>().SetSharedMesh(plan.meshes[static_cast<size_t>(piece.shape)]);
    auto& renderer = obj.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(plan.material);
    renderer.castShadows = plan.shadows;
  }
  // Has to come last, once the pieces are children of the root with their transforms, meshes and
  // material set.
  StaticBatch::Combine(*root);
}

}  // namespace

void ScatterGenerator::Run(GenerateContext& g, const Defaults& d) {
  Params& p = g.params();
  ReadContext& ctx = g.ctx();
  auto plan = std::make_shared<ScatterPlan>();
  plan->count = std::max(p.Get("count", d.count), 0);
  plan->seed = ReadSeed(p, "seed", static_cast<std::uint32_t>(d.seed));
  // These defaults go in before Read, which uses the fields' present values as its fallbacks.
  plan->spread.vergeShare = d.verge;
  plan->spread.vergeReach = d.vergeReach;
  plan->spread.reach = d.reach;
  plan->spread.Read(p);
  plan->minSize = p.Get("minSize", d.minSize);
  plan->maxSize = p.Get("maxSize", d.maxSize);
  plan->sink = p.Get("sink", d.sink);
  plan->lift = p.Get("lift", 0.f);
  plan->name = p.Get<std::string>("name", d.name);
  plan->avoid = p.Get<std::string>("avoid", "Tree");
  plan->avoidGap = p.Get("avoidGap", d.avoidGap);
  plan->shadows = p.Get("shadows", true);
  plan->tilt = p.Get("tilt", false);

  if (p.Has("meshes")) {
    p.Read("meshes", plan->meshes);
    // Lay picks a mesh by index without a null test, so empty entries are taken out here. If none
    // remain, it lays nothing.
    plan->meshes.erase(std::remove(plan->meshes.begin(), plan->meshes.end(), nullptr), plan->meshes.end());
  } else {
    // Lumps of as many shapes as asked, each made through the registry so equal ones are shared.
    const int shapes = std::clamp(p.Get("shapes", d.shapes), 1, 256);
    const bool leafy = p.Get("leafy", d.leafy);
    const int shapeSeed = static_cast<int>(ReadSeed(p, "shapeSeed", static_cast<std::uint32_t>(d.shapeSeed)));
    // Each shape has a seed of its own: a shapeSeed of 100 with 3 shapes asks for lumps 100, 101
    // and 102. A lump that can't be made is left out, and the pieces share the others.
    for (int i = 0; i < shapes; ++i)
      if (auto mesh = ctx.types().MakeResource<Mesh>(Json{{"generate", "Lump"}, {"seed", shapeSeed + i}, {"leafy", leafy}}, ctx))
        plan->meshes.push_back(std::move(mesh));
  }
  p.Read("material", plan->material);
  if (!plan->material)
    plan->material = DefaultMaterials::Get(ctx, d.leaves ? DefaultMaterials::Kind::Leaves : DefaultMaterials::Kind::Stone);
  plan->root = &g.object();
  TerrainLink::With(g, d.generator, [plan](const TerrainShape& terrain) { Lay(*plan, terrain); });
}

}  // namespace bw::content
