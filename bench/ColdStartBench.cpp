#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/Median.h"

extern char** environ;

namespace {

// The game as a player starts it: a new process that opens its window (offscreen), builds the
// start screen, draws and shows one frame, saves and quits. `first_frame_ms` runs from the spawn
// to the game's log line for its first shown frame (windowed runs); `median_ms` is the whole
// life of the process. BOGWOOD_GAME names another build of the game to time instead (an older
// one, for a before and after; one without the line reports only the whole life).
std::string GamePath() {
  const char* other = std::getenv("BOGWOOD_GAME");
  return other && *other ? other : BOGWOOD_GAME_BINARY;
}

void BM_ColdStartToFirstFrame(benchmark::State& state) {
  const bool windowed = state.range(0) != 0;
  const std::string game = GamePath();
  const std::filesystem::path data = std::filesystem::temp_directory_path() / ("bogwood-cold-" + std::to_string(getpid()));
  std::vector<std::string> args = {game, "--frames", "1", "--data-dir", data.string(), "--verbose"};
  if (!windowed) args.push_back("--headless");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);

  std::vector<double> ms, firstFrame;
  for (auto _ : state) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
      state.SkipWithError("no pipe");
      break;
    }
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);  // the log, echoed by --verbose
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const int spawned = posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    // Reads the log as it comes, noting when the first frame is reported.
    std::string pending;
    char buffer[4096];
    bool seen = false;
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
      if (seen) continue;
      pending.append(buffer, static_cast<size_t>(n));
      if (pending.find("first frame shown") != std::string::npos) {
        seen = true;
        firstFrame.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      }
    }
    close(pipeFds[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError(("the game did not start and stop cleanly: " + game).c_str());
      break;
    }
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  state.counters["median_ms"] = bench::Median(ms);
  if (!firstFrame.empty()) state.counters["first_frame_ms"] = bench::Median(firstFrame);
}
BENCHMARK(BM_ColdStartToFirstFrame)->ArgNames({"windowed"})->Arg(0)->Arg(1)->Iterations(15)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
