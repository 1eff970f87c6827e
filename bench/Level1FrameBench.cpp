#include <benchmark/benchmark.h>

#include "bench/OffscreenBench.h"
#include <epoxy/gl.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Store.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "game/common/SceneNames.h"
#include "game/common/StoreKeys.h"

namespace {

using namespace bw;

// Holds the calling thread (and the threads it starts, such as the software renderer's) to the
// first `cores` processors it may use; 0 leaves it alone. The old mask comes back on destruction.
class CorePin {
 public:
  explicit CorePin(int cores) {
    if (cores <= 0 || sched_getaffinity(0, sizeof old_, &old_) != 0) return;
    cpu_set_t pinned;
    CPU_ZERO(&pinned);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu)
      if (CPU_ISSET(cpu, &old_)) {
        CPU_SET(cpu, &pinned);
        ++taken;
      }
    active_ = sched_setaffinity(0, sizeof pinned, &pinned) == 0;
  }
  ~CorePin() {
    if (active_) sched_setaffinity(0, sizeof old_, &old_);
  }
  CorePin(const CorePin&) = delete;
  CorePin& operator=(const CorePin&) = delete;
  bool active() const { return active_; }

 private:
  cpu_set_t old_{};
  bool active_ = false;
};

int ThreadCount() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("Threads:", 0) == 0) return std::atoi(line.c_str() + 8);
  return 0;
}

// Median time of a whole frame of level 1 as the game runs it (logic, physics, drawing and the
// GPU finishing) at 1280 x 720 on Mesa's software renderer, the truck idling at the first
// stage's start with the chase camera behind it. Arguments: the graphics quality the store
// holds (the game reads it when the level starts) and the processors allowed (0: all).
void BM_Level1Frame(benchmark::State& state) {
  const int quality = static_cast<int>(state.range(0));
  const int cores = static_cast<int>(state.range(1));
  // Before any GL: the software renderer's worker threads take the mask of the thread that
  // makes the context.
  CorePin pin(cores);
  if (cores > 0 && !pin.active()) {
    state.SkipWithError("cannot pin to the asked processors");
    return;
  }
  auto window = bench::OpenOffscreenWindow(state);
  if (!window) return;
  {
    World world(WorldOptions{":memory:", 1, false, false});
    Renderer& renderer = bench::AddRenderer(world, *window);
    world.store().SetInt(game::keys::kQlty, quality);
    bench::UseGameData(world);
    world.scenes().LoadScene(game::scenes::kFirstLevel);
    // Loaded, started, the truck settled on its springs and every shader and mesh on the GPU.
    for (int i = 0; i < 120; ++i) world.Frame(1.0 / 60);
    glFinish();

    bench::TimeFrames(state, world, *window, renderer);
    state.counters["ui_calls"] = renderer.stats().uiDrawCalls;
    state.counters["threads"] = ThreadCount();
  }
}
BENCHMARK(BM_Level1Frame)
    ->ArgNames({"quality", "cores"})
    ->Args({0, 0})
    ->Args({3, 0})
    ->Args({0, 2})
    ->Args({3, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);

}  // namespace
