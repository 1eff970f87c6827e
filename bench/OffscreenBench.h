#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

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

inline bw::Renderer& AddRenderer(bw::World& world, const bw::Window& window) {
  world.AddService(std::make_unique<bw::Renderer>(world));
  bw::Renderer& renderer = *world.FindService<bw::Renderer>();
  renderer.SetScreenSize(window.drawableWidth(), window.drawableHeight());
  return renderer;
}

}  // namespace bench
