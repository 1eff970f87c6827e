#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bw::app {

// A picture of the frame at a time of the run: taken after the first frame at or after `time`.
struct ScreenshotRequest {
  double time = 0;
  std::string path;
};

// What the bogwood executable was asked to do.
struct RunOptions {
  bool headless = false;
  std::string scene;              // name or build index; empty: the start of the build list
  std::optional<int> sceneIndex;  // set when `scene` is a build index
  std::optional<double> seconds;  // stop after this much real time
  std::optional<long> frames;     // stop after this many frames
  double fixedDt = 1.0 / 60.0;    // frame time of headless runs
  std::string dataDir;            // empty: the user's data folder
  std::string logFile;            // empty: bogwood.log in the data folder
  bool verbose = false;           // info lines on the terminal too
  std::uint64_t seed = 0x5EED;
  bool printStore = false;
  std::string scriptPath;
  std::string lang;
  std::vector<ScreenshotRequest> screenshots;  // windowed runs only
  std::optional<double> fpsCap;                // frames per second at most, windowed runs only; 0: uncapped, no vsync
  std::string audioOut;                        // WAV file that gets the run's sound; empty: none
  bool autopilot = false;                      // play the stages until back at the main menu
  bool help = false;
  std::string assetsDir;  // empty: the game's own data folder
  bool checkData = false;
  std::string dumpScene;  // a scene to print as data instead of running
};

struct CommandLineResult {
  RunOptions options;
  std::string error;  // empty when the arguments were understood
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
const char* Usage();

// $XDG_DATA_HOME/bogwood, or ~/.local/share/bogwood.
std::string DefaultDataDir();
// Where F12 puts its pictures: $XDG_PICTURES_DIR/bogwood, or ~/Pictures/bogwood.
std::string DefaultScreenshotDir();

}  // namespace bw::app
