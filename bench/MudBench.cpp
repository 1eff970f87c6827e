// The deformable mud's costs:
//   BM_MudPushScan    one wheel push on a 16k-vertex mud bed, visiting every vertex;
//   BM_MudPushGrid    the same push found through the bed's vertex grid (what the game runs);
//   BM_Level1MudFrame a whole frame of level 1 drawn offscreen with the truck's four wheels
//                     standing in the first mud hole, pressing it every 0.3 s each.

#include <benchmark/benchmark.h>

#include "bench/OffscreenBench.h"
#include <epoxy/gl.h>

#include <cmath>
#include <memory>

#include "content/visuals/MudBedMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "game/common/SceneNames.h"
#include "game/terrain/VertexEditer.h"

namespace {

using namespace bw;

// 129 x 129 = 16641 vertices, 0.2 m apart.
void BM_MudPush(benchmark::State& state, bool grid) {
  World world(WorldOptions{":memory:", 1, false, false});
  GameObject& bed = world.CreateGameObject("MudSurface");
  bed.AddComponent<MeshFilter>().SetSharedMesh(content::MudBedMesh::Build(12.8f, 12.8f, 0.2f, 0.3f, 0.12f, 1.f, 4.f, 501));
  auto& surface = bed.AddComponent<game::VertexEditer>();
  surface.useGrid = grid;
  world.Frame(1.0 / 60);
  GameObject& wheel = world.CreateGameObject("Wheel");
  state.counters["vertices"] = surface.surface().count();
  // A wheel rolling up and down the bed in lanes, a push every 0.15 m, its bottom 0.2 m into the
  // mud so every push presses (the floor is never reached and the ridge is raised each time).
  float x = -11.f, z = -12.f, dir = 1.f;
  for (auto _ : state) {
    z += 0.15f * dir;
    if (std::fabs(z) > 12.f) {
      dir = -dir;
      x = x > 11.f ? -11.f : x + 0.9f;
    }
    wheel.transform().SetPositionAndRotation({x, 0.65f, z}, Quaternion::Euler(0, dir > 0 ? 0.f : 180.f, 0));
    surface.ApplyMud(wheel.transform(), 40, 0.3f, 0.55f);
  }
}
void BM_MudPushScan(benchmark::State& state) { BM_MudPush(state, false); }
void BM_MudPushGrid(benchmark::State& state) { BM_MudPush(state, true); }
BENCHMARK(BM_MudPushScan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MudPushGrid)->Unit(benchmark::kMicrosecond);

void BM_Level1MudFrame(benchmark::State& state) {
  auto window = bench::OpenOffscreenWindow(state);
  if (!window) return;
  World world(WorldOptions{":memory:", 1, false, false});
  Renderer& renderer = bench::AddRenderer(world, *window);
  bench::UseGameData(world);
  world.scenes().LoadScene(game::scenes::kFirstLevel);
  for (int i = 0; i < 30; ++i) world.Frame(1.0 / 60);
  // The first mud hole is on the second stage: open it and set the truck down in the middle.
  GameObject* stages = world.Find("Stages");
  Transform* stageNode = stages ? stages->transform().Find("Stage1") : nullptr;
  GameObject* stage = stageNode ? &stageNode->gameObject() : nullptr;
  GameObject* truck = world.FindWithTag(game::tags::kPlayer);
  if (!stage || !truck) {
    state.SkipWithError("level 1 has no Stage1 or no truck");
    return;
  }
  stage->SetActive(true);
  world.Frame(1.0 / 60);
  Transform* pit = stage->transform().FindDescendant("MudSurface");
  auto* rigid = truck->GetComponent<Rigidbody>();
  if (!pit || !rigid) {
    state.SkipWithError("no mud hole on Stage1");
    return;
  }
  auto* surface = pit->gameObject().GetComponent<game::VertexEditer>();
  rigid->SetPosition(pit->position() + Vector3{0, 1.2f, 0});
  truck->transform().SetRotation(pit->rotation());
  for (int i = 0; i < 120; ++i) world.Frame(1.0 / 60);
  const int before = surface ? surface->pushes : 0;
  glFinish();
  bench::TimeFrames(state, world, *window, renderer);
  state.counters["pushes"] = (surface ? surface->pushes : 0) - before;
}
BENCHMARK(BM_Level1MudFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace
