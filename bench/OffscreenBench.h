#pragma once

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/Median.h"
#include "content/types/ContentTypes.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

// What the drawing benchmarks share: an offscreen window with vsync off, and a renderer sized
// to it in a world.
namespace bench {

// Null (with the benchmark marked skipped) when no OpenGL context can be had.
inline std::unique_ptr<bw::Window> OpenOffscreenWindow(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  bw::WindowOptions options;
  options.vsync = false;
  auto window = bw::Window::Open(options, error);
  if (!window) state.SkipWithError(("no OpenGL context: " + error).c_str());
  return window;
}

// Points the world at the game's own data and gives it the game's build list.
inline void UseGameData(bw::World& world) {
  bw::Resources::Of(world).SetRoots({BOGWOOD_SOURCE_DATA, BOGWOOD_BUILD_ASSETS});
  bw::DataReport report;
  bw::BuildList list;
  bw::content::ReadGameBuildList(world, report, list);
  world.scenes().SetBuildList(std::move(list));
}

inline bw::Renderer& AddRenderer(bw::World& world, const bw::Window& window) {
  world.AddService(std::make_unique<bw::Renderer>(world));
  bw::Renderer& renderer = *world.FindService<bw::Renderer>();
  renderer.SetScreenSize(window.drawableWidth(), window.drawableHeight());
  return renderer;
}

// Times whole frames (logic, drawing and the GPU finishing) for the benchmark's iterations and
// reports the median and what the last frame drew; then the mean of a run of frames drawn as the
// game's loop draws them (`paced_ms`).
inline void TimeFrames(benchmark::State& state, bw::World& world, bw::Window& window, bw::Renderer& renderer) {
  std::vector<double> ms;
  timespec cpuStart{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuStart);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    world.Frame(1.0 / 60);
    glFinish();
    window.Swap();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  timespec cpuEnd{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuEnd);
  // Every thread's processor time, the software renderer's included: what the frame costs a
  // machine with fewer cores to spare.
  const double cpuMs = (cpuEnd.tv_sec - cpuStart.tv_sec) * 1e3 + (cpuEnd.tv_nsec - cpuStart.tv_nsec) / 1e6;
  state.counters["all_threads_cpu_ms"] = ms.empty() ? 0.0 : cpuMs / static_cast<double>(ms.size());
  state.counters["median_ms"] = Median(ms);
  // The game's own loop does not wait for each frame to be drawn before it starts the next, so
  // the driver may draw one frame while the next is prepared: frames as it paces them.
  constexpr int kPacedFrames = 120;
  glFinish();
  const auto pacedStart = std::chrono::steady_clock::now();
  for (int i = 0; i < kPacedFrames; ++i) {
    world.Frame(1.0 / 60);
    window.Swap();
  }
  glFinish();
  state.counters["paced_ms"] =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - pacedStart).count() / kPacedFrames;
  state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
  state.counters["draw_calls"] = renderer.stats().drawCalls;
  state.counters["shadow_calls"] = renderer.stats().shadowDrawCalls;
  state.counters["mesh_draws"] = renderer.stats().meshDraws;
}

}  // namespace bench
