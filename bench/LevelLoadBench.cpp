#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "bench/OffscreenBench.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/common/SceneNames.h"

// Counts the heap in use and its peak, so a load's memory is a figure rather than a guess.
namespace {
std::atomic<long long> heapNow{0};
std::atomic<long long> heapPeak{0};

void Track(long long delta) {
  const long long now = heapNow.fetch_add(delta) + delta;
  long long peak = heapPeak.load();
  while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
  }
}
}  // namespace

void* operator new(std::size_t size) {
  // The size rides in front of the block so delete can count it back.
  auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
  if (!block) throw std::bad_alloc();
  *block = size;
  Track(static_cast<long long>(size));
  return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}
void operator delete(void* p) noexcept {
  if (!p) return;
  auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(p) - sizeof(std::max_align_t));
  Track(-static_cast<long long>(*block));
  std::free(block);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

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
      const long long base = heapNow.load();
      heapPeak = base;
      state.ResumeTiming();
      world.scenes().LoadScene(game::scenes::kFirstLevel);
      world.Frame(1.0 / 60);
      state.PauseTiming();
      peakAbove = std::max(peakAbove, heapPeak.load() - base);
      objects = world.activeScene().objectCount();
    }
    state.ResumeTiming();
  }
  state.counters["peak_heap_MB"] = static_cast<double>(peakAbove) / (1024.0 * 1024.0);
  state.counters["objects"] = objects;
}
BENCHMARK(BM_Level1Load)->ArgNames({"drawn"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
