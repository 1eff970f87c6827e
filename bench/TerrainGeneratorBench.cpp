// Load cost of the ground: the Terrain generator from scene data with the wooded valley's
// parameters and with a winding mountain road, headless (heights and collider) and drawn (also
// the textures, the chunk meshes and their batch). The drawn runs need no GPU: the meshes are
// made on the CPU and uploaded at the first draw, which is not timed.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/types/ContentTypes.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/scene/SceneBuilder.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

// The valley as data: the generator's defaults are its numbers.
constexpr const char* kValleyGround = R"({ "objects": [ { "name": "Terrain", "generate": { "type": "Terrain" } } ] })";
// A winding, climbing road through noisy hills with a cliff beside one stretch: the costlier
// shape a later level may take.
constexpr const char* kWindingGround = R"({ "objects": [ { "name": "Terrain", "generate": { "type": "Terrain",
  "size": [500, 500], "corner": [-250, -100], "resolution": 257,
  "road": { "points": [[0, 0, -120], [0, 0, 0], [30, 1, 80], [-20, 3, 170], [10, 8, 260], [60, 20, 340], [40, 30, 420]] },
  "banks": { "slope": 0.25, "max": 14, "blend": 25, "lift": 2, "left": { "slope": -0.12, "max": 5 } },
  "sections": [ { "from": 330, "to": 420, "side": "right", "slope": -1.2, "max": 25, "lift": 0 } ],
  "noise": { "amplitude": 2.5, "scale": 40, "seed": 4 }, "pits": [ { "along": 150, "radius": 9, "depth": 0.8 } ] } } ] })";
constexpr const char* kValleyScenery = R"({ "objects": [
  { "name": "Terrain", "generate": { "type": "Terrain" } },
  { "name": "Forest", "generate": { "type": "Forest", "vergeAlong": [70, 350], "along": [10, 390] } },
  { "name": "Rocks", "generate": { "type": "Rocks", "along": [10, 390] } },
  { "name": "Undergrowth", "generate": { "type": "Undergrowth", "along": [5, 395] } } ] })";

// A folder holding one scene file, for the runs' worlds to read.
class SceneFolder {
 public:
  explicit SceneFolder(const char* text)
      : dir_(fs::temp_directory_path() / ("bogwood-terrain-bench-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_ / "scenes");
    std::ofstream(dir_ / "scenes" / "x.scene") << text;
  }
  ~SceneFolder() { fs::remove_all(dir_); }
  const fs::path& dir() const { return dir_; }

 private:
  fs::path dir_;
};

// Builds the scene at once in a fresh world per iteration and times the build alone.
template <class Recipe>
void TimeLoads(benchmark::State& state, const fs::path& assets, Recipe recipe) {
  int objects = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      World world(WorldOptions{":memory:", 1, false, false});
      Resources::Of(world).SetRoots({assets});
      BuildList list;
      list.Add("X", recipe);
      world.scenes().SetBuildList(std::move(list));
      state.ResumeTiming();
      world.scenes().LoadScene("X");
      world.Frame(1.0 / 60);
      state.PauseTiming();
      objects = world.activeScene().objectCount();
    }
    state.ResumeTiming();
  }
  state.counters["objects"] = objects;
}

void BM_ValleyGroundFromData(benchmark::State& state) {
  const bool drawn = state.range(0) != 0;
  SceneFolder folder(kValleyGround);
  SceneBuildOptions options;
  options.visuals = drawn;
  TimeLoads(state, folder.dir(), [options](SceneSteps& steps) {
    SceneBuilder::AddSteps(steps, content::ContentTypes(), "scenes/x.scene", options);
  });

}
BENCHMARK(BM_ValleyGroundFromData)->ArgNames({"drawn"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1);

void BM_WindingGroundFromData(benchmark::State& state) {
  const bool drawn = state.range(0) != 0;
  SceneFolder folder(kWindingGround);
  SceneBuildOptions options;
  options.visuals = drawn;
  TimeLoads(state, folder.dir(), [options](SceneSteps& steps) {
    SceneBuilder::AddSteps(steps, content::ContentTypes(), "scenes/x.scene", options);
  });
}
BENCHMARK(BM_WindingGroundFromData)->ArgNames({"drawn"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1);

// The whole valley's scenery from data: ground, 300 trees, rocks and bushes.
void BM_ValleySceneryFromData(benchmark::State& state) {
  const bool drawn = state.range(0) != 0;
  SceneFolder folder(kValleyScenery);
  SceneBuildOptions options;
  options.visuals = drawn;
  TimeLoads(state, folder.dir(), [options](SceneSteps& steps) {
    SceneBuilder::AddSteps(steps, content::ContentTypes(), "scenes/x.scene", options);
  });
}
BENCHMARK(BM_ValleySceneryFromData)->ArgNames({"drawn"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace
}  // namespace bw
