#include "app/Runner.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <thread>

#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "app/StorePrinter.h"
#include "content/Scenes.h"
#include "engine/core/World.h"
#include "engine/platform/Store.h"
#include "engine/ui/EventSystem.h"

namespace bw::app {

namespace {

std::atomic<bool> stopRequested{false};
extern "C" void OnStopSignal(int) { stopRequested = true; }

bool StartScene(World& world, const std::string& scene) {
  if (scene.empty()) return world.scenes().LoadScene(0);
  char* end = nullptr;
  long index = std::strtol(scene.c_str(), &end, 10);
  if (end != scene.c_str() && *end == '\0') return world.scenes().LoadScene(static_cast<int>(index));
  return world.scenes().LoadScene(scene);
}

bool LimitReached(const RunOptions& o, World& world, long frames) {
  if (o.frames && frames >= *o.frames) return true;
  if (o.seconds && world.time().realtimeSinceStartup() + 1e-9 >= *o.seconds) return true;
  return world.quitRequested() || stopRequested;
}

}  // namespace

int RunGame(const RunOptions& options, std::ostream& out, std::ostream& err) {
  std::unique_ptr<ScriptPlayer> script;
  if (!options.scriptPath.empty()) {
    ScriptParseResult parsed = LoadScript(options.scriptPath);
    if (!parsed.ok()) {
      err << "bogwood: " << parsed.error << '\n';
      return 2;
    }
    script = std::make_unique<ScriptPlayer>(std::move(parsed.actions));
  }

  std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);

  World world(WorldOptions{dataDir + "/store.db", options.seed, true, false});
  if (!options.logFile.empty() && !world.log().OpenFile(options.logFile))
    world.log().Error("cannot open log file " + options.logFile);
  world.scenes().SetBuildList(content::MakeBuildList());
  // Headless runs build one scene step per frame so they play out the same on any machine.
  if (options.headless) world.scenes().SetStepsPerFrame(1);
  if (!StartScene(world, options.scene)) {
    err << "bogwood: no scene '" << options.scene << "' in the build list\n";
    return 2;
  }

  stopRequested = false;
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);

  EventSystem events(world);
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  long frames = 0;
  // Index 0 is queued above; the first frame swaps it in at its end.
  while (!LimitReached(options, world, frames)) {
    double dt = options.fixedDt;
    if (!options.headless) {
      // Without a window the game paces itself to the frame time in real time.
      std::this_thread::sleep_until(last + std::chrono::duration<double>(options.fixedDt));
      auto now = Clock::now();
      dt = std::chrono::duration<double>(now - last).count();
      last = now;
    }
    if (script) script->BeforeFrame(world, world.time().realtimeSinceStartup() + dt);
    world.PostInputAction([&events] { events.Process(); });
    world.Frame(dt);
    ++frames;
  }
  world.store().Commit();
  if (options.printStore) PrintStore(world.store(), out);
  return 0;
}

}  // namespace bw::app
