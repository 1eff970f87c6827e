#include "app/Runner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <ostream>
#include <thread>
#include <vector>

#include "app/AssetRoots.h"
#include "app/Autopilot.h"
#include "app/DisplayCheck.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "app/StderrSilence.h"
#include "app/StorePrinter.h"
#include "content/types/ContentTypes.h"
#include "game/common/SceneNames.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/SdlEventPump.h"
#include "engine/platform/Store.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/Vibration.h"
#include "engine/platform/Window.h"
#include "engine/render/CanvasFit.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayer.h"
#include "engine/ui/EventSystem.h"

namespace bw::app {

namespace {

// As early as the program's own code runs: how long the start took is told from here.
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();

std::atomic<bool> stopRequested{false};
extern "C" void OnStopSignal(int) { stopRequested = true; }

// Opens the game's window, or says why there is no display for one. SDL's probes of the display
// systems it finds no server for (Wayland, EGL drivers) talk on stderr; that is for --verbose.
std::string OpenWindow(std::unique_ptr<Window>& window, bool verbose, bool vsync) {
  const DisplayCheck display;
  std::string error = display.BeforeOpening();
  if (!error.empty()) return error;
  {
    const StderrSilence quiet(!verbose);
    WindowOptions options;
    options.vsync = vsync;
    window = Window::Open(options, error);
  }
  if (!window) return error;
  error = display.AfterOpening(window->driver());
  if (!error.empty()) window.reset();
  return error;
}

// Headless runs play into OpenAL's silent output, so sources behave exactly as with a device.
// A recording takes the device's place: OpenAL mixes each frame's time of sound into the file.
// A game that wanted sound and got none says so once; the sound libraries' own complaints about
// the missing card are for --verbose runs. False when the recording cannot be made.
bool StartSound(World& world, const RunOptions& options) {
  if (!options.verbose) setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
  if (!options.audioOut.empty()) return world.audio().RecordTo(options.audioOut);
  if (options.headless) {
    world.audio().UseSilentDevice();
    return true;
  }
  bool opened = false;
  {
    const StderrSilence quiet(!options.verbose);
    opened = world.audio().UseBestBackend();
  }
  if (!opened) world.log().Warning("no sound device could be opened; the game runs without sound");
  return true;
}

// What a frame of `dt` is about to take in: the script's actions due by its end, the pointer
// events, and the autopilot's hands. False when the autopilot has finished the run.
bool FeedInput(World& world, double dt, ScriptPlayer* script, Autopilot* autopilot, EventSystem& events) {
  if (script) script->BeforeFrame(world, world.time().realtimeSinceStartup() + dt);
  world.PostInputAction([&events] { events.Process(); });
  if (!autopilot) return true;
  autopilot->BeforeFrame(world);
  return !autopilot->done();
}

bool StartScene(World& world, const RunOptions& options) {
  if (options.sceneIndex) return world.scenes().LoadScene(*options.sceneIndex);
  if (options.scene.empty()) return world.scenes().LoadScene(0);
  return world.scenes().LoadScene(options.scene);
}

bool LimitReached(const RunOptions& o, World& world, long frames) {
  if (o.frames && frames >= *o.frames) return true;
  if (o.seconds && world.time().realtimeSinceStartup() + 1e-9 >= *o.seconds) return true;
  return world.quitRequested() || stopRequested;
}

bool SaveFrame(World& world, const Renderer& renderer, const std::string& path) {
  std::string error;
  if (!PngFile::Write(path, renderer.ReadFrame(), error)) {
    world.log().Error("screenshot failed: " + error);
    return false;
  }
  world.log().Info("screenshot " + path);
  return true;
}

// F12's pictures: named by the wall-clock time, never overwriting an earlier one.
std::string NextScreenshotPath() {
  const std::string dir = DefaultScreenshotDir();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
  std::string path = dir + "/bogwood-" + stamp + ".png";
  for (int n = 2; std::filesystem::exists(path, ec); ++n)
    path = dir + "/bogwood-" + stamp + "-" + std::to_string(n) + ".png";
  return path;
}

}  // namespace

std::unique_ptr<GameSession> GameSession::Start(const RunOptions& options, std::ostream& out, std::ostream& err,
                                               int& status) {
  std::unique_ptr<GameSession> run(new GameSession(options));
  status = run->Begin(out, err);
  if (status != kRunning) run.reset();
  return run;
}

GameSession::GameSession(const RunOptions& options) : options_(options) {}

GameSession::~GameSession() = default;

int GameSession::Begin(std::ostream& out, std::ostream& err) {
  const RunOptions& options = options_;
  // From the start, so a stop asked for while the game loads ends the run at its first frame
  // with the store committed, as one asked for later does.
  stopRequested = false;
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  if (!options.scriptPath.empty()) {
    ScriptParseResult parsed = LoadScript(options.scriptPath);
    if (!parsed.ok()) {
      err << "bogwood: " << parsed.error << '\n';
      return 2;
    }
    script_ = std::make_unique<ScriptPlayer>(std::move(parsed.actions));
  }

  std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (!options.assetsDir.empty() && !std::filesystem::is_directory(options.assetsDir, ec)) {
    err << "bogwood: --assets: no folder '" << options.assetsDir << "'\n";
    return 2;
  }

  // The window comes first: the renderer the world owns needs the window's GL context for as
  // long as the world lives.
  if (!options.headless) {
    // A cap of 0 runs as fast as it can: vsync would pace it to the display.
    const bool uncapped = options.fpsCap && *options.fpsCap <= 0.0;
    std::string error = OpenWindow(window_, options.verbose, !uncapped);
    if (!error.empty()) {
      err << "bogwood: no display to open a window on (" << error << "); use --headless to run without one\n";
      return 1;
    }
  }

  WorldOptions worldOptions;
  worldOptions.storePath = dataDir + "/store.db";
  storePath_ = worldOptions.storePath;
  worldOptions.seed = options.seed;
  worldOptions.logFile = options.logFile.empty() ? dataDir + "/bogwood.log" : options.logFile;
  worldOptions.echoLevel = options.verbose ? LogLevel::Info : LogLevel::Warning;
  world_ = std::make_unique<World>(worldOptions);
  World& world = *world_;
  const auto roots = AssetRoots(options.assetsDir);
  Resources::Of(world).SetRoots(roots);
  std::string rootList;
  for (const auto& root : roots) rootList += (rootList.empty() ? "" : ", ") + root.string();
  world.log().Info("assets: " + rootList);
  if (!options.lang.empty()) SystemLanguage::Of(world).Override(options.lang);
  if (!StartSound(world, options)) return 1;
  {
    DataReport report(&world.log());
    BuildList list;
    if (!content::ReadGameBuildList(world, report, list)) {
      err << "bogwood: the game's build list cannot be read, so there is nothing to play\n";
      return 2;
    }
    world.scenes().SetBuildList(std::move(list));
  }
  // A scene that cannot be built leaves the player in the main menu, told why.
  world.scenes().SetFallbackIndex(game::scenes::kMainMenu);
  // Headless and screenshot runs build one scene step per frame so they play out the same on any
  // machine.
  if (options.headless || !options.screenshots.empty()) world.scenes().SetStepsPerFrame(1);
  if (window_) {
    world.log().Info("window: " + window_->description());
    DeviceInfo::Of(world).SetGraphicsMemory(window_->graphicsMemoryMB());
    auto renderer = std::make_unique<Renderer>(world);
    renderer->SetTextLayer(std::make_unique<TextLayer>(world));
    world.AddService(std::move(renderer));
  }
  {
    const DeviceFigures& device = DeviceInfo::Of(world).figures();
    world.log().Info("device: " + std::to_string(device.systemMemoryMB) + " MB memory, " +
                     std::to_string(device.graphicsMemoryMB) + " MB graphics memory, " +
                     std::to_string(device.processorCount) + " processors");
  }
  if (!StartScene(world, options)) {
    err << "bogwood: no scene '" << options.scene << "' in the build list\n";
    return 2;
  }

  if (options.autopilot) {
    autopilot_ = std::make_unique<Autopilot>(out);
    autopilot_->Attach(world);
  }
  events_ = std::make_unique<EventSystem>(world);

  if (window_) {
    pump_ = std::make_unique<SdlEventPump>(*window_);
    Vibration::Register(world, pump_->vibration());
    shots_ = options.screenshots;
    std::stable_sort(shots_.begin(), shots_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    // Frames take real time unless screenshots are asked for; then they advance by the fixed
    // frame time, so the picture at T shows the same moment on every run and every machine.
    fixedTime_ = !shots_.empty();
  } else {
    // Headless runs advance a fixed frame time so they repeat exactly.
    fixedTime_ = true;
  }
  last_ = std::chrono::steady_clock::now();
  return kRunning;
}

bool GameSession::Step() {
  World& world = *world_;
  if (LimitReached(options_, world, frames_)) return false;
  const auto frameStart = std::chrono::steady_clock::now();
  const double dt = fixedTime_ ? options_.fixedDt : std::chrono::duration<double>(frameStart - last_).count();
  last_ = frameStart;
  if (!window_) {
    if (!FeedInput(world, dt, script_.get(), autopilot_.get(), *events_)) return false;
    world.Frame(dt);
    ++frames_;
    return true;
  }

  // SDL's input in, a frame drawn, due screenshots read back, the frame shown.
  Renderer& renderer = *world.FindService<Renderer>();
  const Vector2 size = window_->drawableSize();
  const SdlEventPump::Result polled = pump_->Poll(world.input(), CanvasFit::ForPointers(world, size));
  if (polled.quit) return false;
  renderer.SetScreenSize(window_->drawableWidth(), window_->drawableHeight());
  if (!FeedInput(world, dt, script_.get(), autopilot_.get(), *events_)) return false;
  world.Frame(dt);
  ++frames_;

  // Read back before the swap: after it the frame's pixels are gone.
  const double now = world.time().realtimeSinceStartup();
  for (; nextShot_ < shots_.size() && shots_[nextShot_].time <= now + 1e-9; ++nextShot_)
    if (!SaveFrame(world, renderer, shots_[nextShot_].path))
      verdict_.Fail("screenshot not saved: " + shots_[nextShot_].path);
  if (polled.screenshot) SaveFrame(world, renderer, NextScreenshotPath());
  window_->Swap();
  if (frames_ == 1)
    world.log().Info("first frame shown " +
                     std::to_string(std::lround(std::chrono::duration<double, std::milli>(
                                                    std::chrono::steady_clock::now() - kProcessStart)
                                                    .count())) +
                     " ms after the game started");
  return true;
}

int GameSession::Finish(std::ostream& out, std::ostream& err) {
  World& world = *world_;
  for (; nextShot_ < shots_.size(); ++nextShot_) {
    world.log().Error("no screenshot at " + std::to_string(shots_[nextShot_].time) +
                      " s: the run ended first (" + shots_[nextShot_].path + ")");
    verdict_.Fail("screenshot not taken: " + shots_[nextShot_].path);
  }
  if (autopilot_) {
    autopilot_->EndRun(world);
    if (!autopilot_->succeeded())
      verdict_.Fail("the autopilot did not finish every stage it played and get back to the menu");
  }
  world.store().Commit();
  if (options_.printStore) PrintStore(world.store(), out);
  // A run whose progress did not reach the disk must not pass for one that saved it.
  if (world.store().LostChanges()) {
    err << "bogwood: this run's changes were not saved to " << storePath_ << " (the log says why)\n";
    verdict_.Fail("progress not saved to " + storePath_);
  }
  // Each failure had its own line when it happened; the log file keeps why the status is not 0.
  for (const std::string& reason : verdict_.reasons()) world.log().Info("the run failed: " + reason);
  return verdict_.exitStatus();
}

int RunGame(const RunOptions& options, std::ostream& out, std::ostream& err) {
  int status = 0;
  std::unique_ptr<GameSession> run = GameSession::Start(options, out, err, status);
  if (!run) return status;
  // A desktop drives the frames itself; vsync paces them, or the cap when one is asked for.
  for (;;) {
    const auto frameStart = std::chrono::steady_clock::now();
    if (!run->Step()) break;
    if (options.fpsCap && *options.fpsCap > 0.0 && run->window())
      std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / *options.fpsCap));
  }
  return run->Finish(out, err);
}

}  // namespace bw::app
