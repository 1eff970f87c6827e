/*
 * Turns a Terrain generator's parameters into ground. The readers fill a TerrainRecipe, which is
 * prepared and then sampled once into a grid of heights; the collider and the TerrainShape on the
 * generator's object both take their heights from that grid. In drawn worlds a shared Ground then
 * carries the grid, the road coordinates and the materials through later build steps, which add
 * the chunk meshes row by row and finally merge them. Wrong values are mostly reported and
 * replaced by the recipe's defaults, so a faulty description still yields a terrain.
 */
#include "content/generators/TerrainGenerator.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/generators/DefaultMaterials.h"
#include "content/generators/GroundMesh.h"
#include "content/generators/ParamReaders.h"
#include "content/generators/TerrainRecipe.h"
#include "content/generators/TerrainShape.h"
#include "content/generators/ValueParams.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Texture.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatch.h"

namespace bw::content {

namespace {

// Points a side, so the cost grows with the square: 2049 gives 2049 * 2049 = 4198401 heights,
// about 16 MB of floats before any road coordinates.
constexpr int kMaxResolution = 2049;

// A road point as data writes it: [x, z], or [x, y, z] where the road climbs.
bool ReadRoadPoints(Params& p, std::vector<Vector3>& out) {
  const Json& raw = p.Raw("points");
  // No points is not an error: the list stays empty, the recipe's road stays unset, and Prepare
  // lays a straight one.
  if (raw.is_null()) return false;
  // Clears what was read so far, so one bad point late in the list can't leave a shortened road
  // behind.
  auto bad = [&] {
    p.Error("points", "expected a list of [x, z] or [x, y, z] points, got " + Brief(raw));
    out.clear();
    return false;
  };
  if (!raw.is_array()) return bad();
  for (const Json& point : raw) {
    if (!point.is_array() || point.size() < 2 || point.size() > 3) return bad();
    for (const Json& v : point)
      if (!v.is_number() || !std::isfinite(v.get<double>())) return bad();
    // A point of two numbers lies at height 0, since its second number is z and not y.
    if (point.size() == 2) out.push_back({point[0].get<float>(), 0.f, point[1].get<float>()});
    else out.push_back({point[0].get<float>(), point[1].get<float>(), point[2].get<float>()});
  }
  if (out.size() < 2) {
    p.Error("points", "a road needs two points at least");
    out.clear();
    return false;
  }
  return true;
}

// The bank's present values serve as the defaults, so only the keys that are given change it. That
// lets a side start as a copy of the shared bank and override part of it.
void ReadBank(Params& p, BankShape& bank) {
  bank.slope = p.Get("slope", bank.slope);
  bank.max = p.Get("max", bank.max);
  bank.blend = p.Get("blend", bank.blend);
  bank.lift = p.Get("lift", bank.lift);
}

bool ReadSection(Params& p, BankSection& s) {
  const bool from = p.Read("from", s.from), to = p.Read("to", s.to);
  // Both ends must be given. Equal ends are accepted: the section is then at full weight at that
  // one spot and has only its fades around it.
  bool ok = from && to && s.from <= s.to;
  if (!ok) p.Error("to", "a section needs \"from\" and \"to\" along the road, from <= to");
  s.fade = std::max(p.Get("fade", s.fade), 0.f);
  const std::string side = p.Get<std::string>("side", "both");
  // Both flags start true, so naming one side means switching the other off.
  if (side == "left") s.right = false;
  else if (side == "right") s.left = false;
  else if (side != "both") {
    p.Error("side", "expected \"left\", \"right\" or \"both\"");
    ok = false;
  }
  // Leaves the value unset when the key is absent, which BankSection::Over takes as "keep the base
  // bank's value"; a default filled in here would override the bank instead.
  auto optional = [&](const char* key, std::optional<float>& out) {
    float v;
    if (p.Read(key, v)) out = v;
  };
  optional("slope", s.slope);
  optional("max", s.max);
  optional("blend", s.blend);
  optional("lift", s.lift);
  return ok;
}

// A pit as [x, z, radius, depth], or on the road as {"along", "offset", "radius", "depth"}.
void ReadPits(Params& p, const RoadPath& road, std::vector<Pit>& pits) {
  const Json& raw = p.Raw("pits");
  if (raw.is_null()) return;
  if (!raw.is_array()) {
    p.Error("pits", "expected a list of pits, got " + Brief(raw));
    return;
  }
  for (size_t i = 0; i < raw.size(); ++i) {
    const Json& e = raw[i];
    // The index goes into the key so that an error names the pit it is about. A bad pit is skipped
    // and the ones after it are still read.
    const std::string key = "pits[" + std::to_string(i) + "]";
    if (e.is_array()) {
      bool numbers = e.size() == 4;
      for (const Json& v : e) numbers = numbers && v.is_number();
      if (!numbers) {
        p.Error(key, "expected [x, z, radius, depth], got " + Brief(e));
        continue;
      }
      pits.push_back({e[0].get<float>(), e[1].get<float>(), e[2].get<float>(), e[3].get<float>()});
    } else if (e.is_object()) {
      Params q(e, p.ctx(), "Terrain." + key, "");
      const RoadPoint at = road.At(q.Get("along", 0.f));
      const float offset = q.Get("offset", 0.f);
      // Steps sideways from the road at a right angle to its direction, in the ground plane. Where
      // the road runs along +z, direction is (0, 0, 1), so an offset of 3 moves the pit 3 metres
      // to +x; a negative offset goes to the left, the same sign that Height uses to pick a bank.
      Pit pit{at.position.x + at.direction.z * offset, at.position.z - at.direction.x * offset, q.Get("radius", 5.f),
              q.Get("depth", 0.5f)};
      q.Finish();
      pits.push_back(pit);
    } else {
      p.Error(key, "expected [x, z, radius, depth] or {\"along\": ...}, got " + Brief(e));
    }
  }
}

void ReadShape(Params& p, TerrainRecipe& r) {
  Vector2 size = r.size;
  if (p.Read("size", size)) {
    // A size that is too small is reported and the recipe keeps its own, so the later divisions by
    // size never see zero.
    if (size.x >= 1.f && size.y >= 1.f) r.size = size;
    else p.Error("size", "the area must be at least a metre each way");
  }
  r.corner = p.Get("corner", r.corner);
  const int resolution = p.Get("resolution", r.resolution);
  // At least 2 points a side are needed, because the grid's spacing divides by resolution - 1.
  if (resolution >= 2 && resolution <= kMaxResolution) r.resolution = resolution;
  else p.Error("resolution", "expected 2 to " + std::to_string(kMaxResolution) + " points a side");

  std::vector<Vector3> points;
  bool smooth = true;
  float step = 4.f;
  ReadNested(p, "road", "Terrain.road", [&](Params& q) {
    ReadRoadPoints(q, points);
    smooth = q.Get("smooth", smooth);
    step = q.Get("step", step);
    r.halfWidth = std::max(q.Get("halfWidth", r.halfWidth), 0.1f);
    // Must follow the halfWidth line, whose result is the default here: a halfWidth of 4 with no
    // "flat" gives a level band of 4 metres each side, not the recipe's 6.
    r.flat = q.Get("flat", r.halfWidth);
  });
  if (!points.empty()) r.road = std::make_shared<RoadPath>(std::move(points), smooth, step);

  ReadNested(p, "banks", "Terrain.banks", [&](Params& q) {
    BankShape both;
    ReadBank(q, both);
    // Both sides take the shared bank first and their own changes after; in the other order this
    // line would wipe out what "left" and "right" set.
    r.left = r.right = both;
    ReadNested(q, "left", "Terrain.banks.left", [&](Params& side) { ReadBank(side, r.left); });
    ReadNested(q, "right", "Terrain.banks.right", [&](Params& side) { ReadBank(side, r.right); });
  });
  ReadEach(p, "sections", "Terrain.sections", [&](Params& q, size_t) {
    BankSection s;
    if (ReadSection(q, s)) r.sections.push_back(s);
  });
  if (p.Has("swells")) {
    // Giving the key at all replaces the default swells, so an empty list means ground with no
    // swells, while leaving the key out keeps them.
    r.swells.clear();
    ReadEach(p, "swells", "Terrain.swells", [&](Params& q, size_t) {
      Swell s;
      s.amplitude = q.Get("amplitude", s.amplitude);
      s.length = q.Get("length", s.length);
      s.direction = q.Get("direction", s.direction);
      s.phase = q.Get("phase", s.phase);
      if (s.length <= 0.f) q.Error("length", "a swell's length must be above 0");
      // A swell with a bad length is still stored after its error; Prepare leaves it out of the
      // waves.
      r.swells.push_back(s);
    });
  }
  ReadNested(p, "noise", "Terrain.noise", [&](Params& q) {
    r.noise.amplitude = q.Get("amplitude", r.noise.amplitude);
    r.noise.scale = q.Get("scale", r.noise.scale);
    r.noise.octaves = std::clamp(q.Get("octaves", r.noise.octaves), 1, 8);
    r.noise.seed = ReadSeed(q, "seed", r.noise.seed);
    if (r.noise.scale <= 0.f) q.Error("scale", "the noise's scale must be above 0");
  });
  std::shared_ptr<Texture> heightmap;
  if (p.Read("heightmap", heightmap) && heightmap) {
    // Four bytes a pixel are needed, as Bumps indexes rgba by pixel * 4. Two pixels each way are
    // the least that can be interpolated between.
    if (heightmap->width < 2 || heightmap->height < 2 ||
        heightmap->rgba.size() < static_cast<size_t>(heightmap->width) * static_cast<size_t>(heightmap->height) * 4)
      p.Error("heightmap", "the height map has no pixels to read");
    else r.heightmap = heightmap;
  }
  r.heightScale = p.Get("heightScale", r.heightScale);
}

// What the drawing steps share.
struct Ground {
  // Held by shared pointer in each queued step, because Run has returned by the time they execute.
  // The road coordinates are separate from the grid so that they can be dropped after the last
  // step while TerrainShape goes on using the heights.
  std::shared_ptr<const TerrainGrid> grid;
  std::vector<float> offset, along;
  GroundMesh::Layout layout;
  std::vector<std::shared_ptr<Material>> materials;
  Ref<GameObject> root;
};

void AddGroundRow(const Ground& ground, int row) {
  GameObject* root = ground.root.get();
  // The "Ground" object may be gone before a queued step runs; the row is then skipped.
  if (!root) return;
  Scene& scene = root->scene();
  for (int cx = 0; cx < ground.layout.chunks; ++cx) {
    GameObject& chunk =
        scene.CreateGameObject("GroundChunk_" + std::to_string(cx) + "_" + std::to_string(row), &root->transform());
    chunk.AddComponent<MeshFilter>().SetSharedMesh(
        GroundMesh::Chunk(*ground.grid, ground.offset, ground.along, ground.layout, cx, row));
    auto& renderer = chunk.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterials(ground.materials);
    // The ground only takes shadows: its gentle swells cast none worth a shadow pass.
    renderer.castShadows = false;
  }
}

}  // namespace

void TerrainGenerator::Run(GenerateContext& g) {
  Params& p = g.params();
  TerrainRecipe recipe;
  ReadShape(p, recipe);
  // Has to come before the pits are read: it makes sure there is a road, and a pit given by
  // "along" is placed by asking that road for a point.
  recipe.Prepare();
  ReadPits(p, *recipe.road, recipe.pits);

  const bool drawn = g.visuals();
  auto ground = std::make_shared<Ground>();
  ground->layout.halfWidth = recipe.halfWidth;
  ground->layout.chunks = std::clamp(p.Get("chunks", ground->layout.chunks), 1, 64);
  ground->layout.grassTile = std::max(p.Get("grassTile", ground->layout.grassTile), 0.01f);
  ground->layout.roadTile = std::max(p.Get("roadTile", ground->layout.roadTile), 0.01f);
  auto grass = ReadVisual<Material>(p, "grassMaterial", drawn);
  auto road = ReadVisual<Material>(p, "roadMaterial", drawn);

  // The road coordinates serve only the drawn mesh, so an undrawn world doesn't pay for two more
  // floats per grid point.
  TerrainGrid sampled = recipe.Sample(drawn);
  // Moved out before the grid becomes const and shared, so the long-lived grid carries heights
  // alone.
  ground->offset = std::move(sampled.roadOffset);
  ground->along = std::move(sampled.roadAlong);
  auto grid = std::make_shared<const TerrainGrid>(std::move(sampled));

  GameObject& obj = g.object();
  // Set at y 0 because the grid's heights are already world metres; any other y would be added on
  // top of them.
  obj.transform().SetPosition({recipe.corner.x, 0.f, recipe.corner.y});
  auto& collider = obj.AddComponent<TerrainCollider>();
  collider.SetSize(recipe.size.x, recipe.size.y);
  collider.SetHeights(recipe.resolution, grid->heights);
  obj.AddComponent<TerrainShape>().Set(grid, recipe.road, recipe.halfWidth, recipe.flat);
  // Collider and shape are complete by now, so an undrawn world has the same ground to drive on
  // and to query.
  if (!drawn) return;

  ReadContext& ctx = g.ctx();
  ground->grid = grid;
  ground->materials = {grass ? grass : DefaultMaterials::Get(ctx, DefaultMaterials::Kind::Grass),
                       road ? road : DefaultMaterials::Get(ctx, DefaultMaterials::Kind::Road)};
  GameObject& root = g.scene().CreateGameObject("Ground", &obj.transform());
  root.transform().SetPosition(Vector3::zero());  // the chunks are in world space
  ground->root = &root;
  // A few rows of chunks per build step, so the loading bar moves without a step for every row of
  // a finely cut ground; merged once every row is in.
  constexpr int kRowsPerStep = 4;
  // With 10 chunks a side this queues three steps, starting at rows 0, 4 and 8; the min in the
  // inner loop stops the last one after row 9.
  for (int first = 0; first < ground->layout.chunks; first += kRowsPerStep)
    g.Later([ground, first] {
      for (int row = first; row < std::min(first + kRowsPerStep, ground->layout.chunks); ++row)
        AddGroundRow(*ground, row);
    });
  g.Later([ground] {
    if (GameObject* r = ground->root.get()) StaticBatch::Combine(*r);
    ground->offset.clear();
    // Clearing alone would keep the capacity allocated for as long as something holds the Ground.
    ground->offset.shrink_to_fit();
    ground->along.clear();
    ground->along.shrink_to_fit();
  });
}

}  // namespace bw::content
