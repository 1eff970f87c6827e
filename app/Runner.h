#pragma once

#include <chrono>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/RunVerdict.h"

namespace bw {
class EventSystem;
class SdlEventPump;
class Window;
class World;
}  // namespace bw

namespace bw::app {

class Autopilot;
class ScriptPlayer;

// One run of the game, a frame at a time, so that whoever drives the frames decides when the
// next one comes: a loop on a desktop, the browser's animation callback on the web. A frame
// never waits or sleeps.
class GameSession {
 public:
  // Opens the window, the world and the first scene. Null when the run cannot start, with the
  // process exit status in `status` (2 for bad input such as a broken script) and why on `err`.
  static std::unique_ptr<GameSession> Start(const RunOptions& options, std::ostream& out, std::ostream& err,
                                            int& status);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Plays one frame. False, without playing one, once the run is over: the time or frame limit,
  // a quit request, a termination signal, the window closed or the autopilot done.
  bool Step();
  // After the last frame: the autopilot's verdict, missed screenshots, the store committed and,
  // when asked for, printed; progress that could not be saved is said on `err`. Returns the
  // process exit status: 1 when anything the run was asked for failed.
  int Finish(std::ostream& out, std::ostream& err);

  World& world() { return *world_; }
  // Null when headless.
  const Window* window() const { return window_.get(); }

 private:
  static constexpr int kRunning = -1;
  explicit GameSession(const RunOptions& options);
  int Begin(std::ostream& out, std::ostream& err);

  RunOptions options_;
  // In this order, so they go in reverse: the world's renderer needs the window's context.
  std::unique_ptr<ScriptPlayer> script_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Autopilot> autopilot_;
  std::unique_ptr<EventSystem> events_;
  std::unique_ptr<SdlEventPump> pump_;

  std::vector<ScreenshotRequest> shots_;  // by time
  size_t nextShot_ = 0;
  RunVerdict verdict_;  // why the run failed, if it did
  std::string storePath_;
  bool fixedTime_ = true;
  long frames_ = 0;
  std::chrono::steady_clock::time_point last_;
};

// Runs the game with the given options until the time or frame limit, a quit request, or a
// termination signal. Returns the process exit status (2 for bad input such as a broken script).
int RunGame(const RunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace bw::app
