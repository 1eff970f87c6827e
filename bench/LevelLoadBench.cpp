#include <benchmark/benchmark.h>

#include <memory>

#include "bench/HeapCount.h"
#include "bench/OffscreenBench.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/common/SceneNames.h"

namespace {

using namespace bw;

// Builds level 1 from the game's data at once (every step in one frame) into a fresh world and
// reports the build's time and the heap's peak above what the empty world held. `drawn` adds an
// offscreen renderer, so the meshes, textures and materials are made too.
void BM_Level1Load(benchmark::State& state) {
  const bool drawn = state.range(0) != 0;
  std::unique_ptr<Window> window;
  if (drawn) {
    window = bench::OpenOffscreenWindow(state);
    if (!window) return;
  }
  long long peakAbove = 0;
  int objects = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      World world(WorldOptions{":memory:", 1, false, false});
      if (drawn) bench::AddRenderer(world, *window);
      bench::UseGameData(world);
      const long long base = bench::heapNow.load();
      bench::heapPeak = base;
      state.ResumeTiming();
      world.scenes().LoadScene(game::scenes::kFirstLevel);
      world.Frame(1.0 / 60);
      state.PauseTiming();
      peakAbove = std::max(peakAbove, bench::heapPeak.load() - base);
      objects = world.activeScene().objectCount();
    }
    state.ResumeTiming();
  }
  state.counters["peak_heap_MB"] = static_cast<double>(peakAbove) / (1024.0 * 1024.0);
  state.counters["objects"] = objects;
}
BENCHMARK(BM_Level1Load)->ArgNames({"drawn"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
