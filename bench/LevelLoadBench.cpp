#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/HeapCount.h"
#include "bench/Median.h"
#include "bench/OffscreenBench.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/common/SceneNames.h"
#include "game/flow/GameEngine.h"
#include "game/flow/MainMenu.h"

namespace {

using namespace bw;

// The offscreen window a drawn run needs; false (the benchmark skipped) when it cannot be had.
bool OpenWindowIfDrawn(bool drawn, benchmark::State& state, std::unique_ptr<Window>& window) {
  if (drawn) window = bench::OpenOffscreenWindow(state);
  return !drawn || window != nullptr;
}

// Builds level 1 from the game's data at once (every step in one frame) into a fresh world and
// reports the build's time and the heap's peak above what the empty world held. `drawn` adds an
// offscreen renderer, so the meshes, textures and materials are made too.
void BM_Level1Load(benchmark::State& state) {
  const bool drawn = state.range(0) != 0;
  std::unique_ptr<Window> window;
  if (!OpenWindowIfDrawn(drawn, state, window)) return;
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

// The player's way in: from the main menu, stage 0 of level 1 is opened as its button does, and
// the clock runs through the loading screen until the level's first frame has played with its
// game started. Headless, as the game runs headless: one build step per frame. `drawn` adds an
// offscreen renderer, so every frame is drawn too.
void BM_MenuToLevel1(benchmark::State& state) {
  const bool drawn = state.range(0) != 0;
  std::unique_ptr<Window> window;
  if (!OpenWindowIfDrawn(drawn, state, window)) return;
  World world(WorldOptions{":memory:", 1, false, false});
  if (drawn) bench::AddRenderer(world, *window);
  bench::UseGameData(world);
  world.scenes().SetStepsPerFrame(1);
  const int level1 = game::scenes::BuildIndexOfLevel(1);
  std::vector<double> ms;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    world.scenes().LoadScene(game::scenes::kMainMenu);
    for (int i = 0; i < 5; ++i) world.Frame(1.0 / 60);
    game::MainMenu* menu = world.FindObjectOfType<game::MainMenu>();
    if (!menu) {
      state.SkipWithError("the main menu has no MainMenu");
      return;
    }
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    menu->OpenStage(0, 1);
    frames = 0;
    // Playable: the level is the active scene and a frame has run since, so its Starts are done.
    bool active = false;
    while (frames < 10000) {
      world.Frame(1.0 / 60);
      ++frames;
      if (active) break;
      active = world.activeScene().buildIndex() == level1 && world.FindObjectOfType<game::GameEngine>();
    }
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["median_ms"] = bench::Median(ms);
  state.counters["frames"] = frames;
}
BENCHMARK(BM_MenuToLevel1)->ArgNames({"drawn"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
