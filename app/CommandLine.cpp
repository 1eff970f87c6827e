#include "app/CommandLine.h"

#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>

namespace bw::app {

namespace {

bool ParseDouble(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end && *end == '\0';
}

bool ParseLong(const std::string& s, long& out) {
  char* end = nullptr;
  out = std::strtol(s.c_str(), &end, 10);
  return !s.empty() && end && *end == '\0';
}

bool EndsWith(const std::string& path, const std::string& ext) {
  if (path.size() <= ext.size()) return false;
  std::string end = path.substr(path.size() - ext.size());
  for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == ext;
}

using FlagHandler = std::function<std::string(RunOptions&, const std::string&)>;
struct Flag {
  bool takesValue;
  FlagHandler apply;  // returns an error message, or empty
};

const std::map<std::string, Flag>& Flags() {
  static const std::map<std::string, Flag> flags = {
      {"--headless", {false, [](RunOptions& o, const std::string&) { o.headless = true; return std::string(); }}},
      {"--scene", {true, [](RunOptions& o, const std::string& v) { o.scene = v; return std::string(); }}},
      {"--seconds", {true, [](RunOptions& o, const std::string& v) {
         double s;
         if (!ParseDouble(v, s) || s < 0) return "--seconds needs a non-negative number, not '" + v + "'";
         o.seconds = s;
         return std::string();
       }}},
      {"--frames", {true, [](RunOptions& o, const std::string& v) {
         long n;
         if (!ParseLong(v, n) || n < 0) return "--frames needs a non-negative whole number, not '" + v + "'";
         o.frames = n;
         return std::string();
       }}},
      {"--fixed-dt", {true, [](RunOptions& o, const std::string& v) {
         double dt;
         if (!ParseDouble(v, dt) || dt <= 0 || dt > 1) return "--fixed-dt needs seconds in (0, 1], not '" + v + "'";
         o.fixedDt = dt;
         return std::string();
       }}},
      {"--data-dir", {true, [](RunOptions& o, const std::string& v) { o.dataDir = v; return std::string(); }}},
      {"--log", {true, [](RunOptions& o, const std::string& v) { o.logFile = v; return std::string(); }}},
      {"--verbose", {false, [](RunOptions& o, const std::string&) { o.verbose = true; return std::string(); }}},
      {"--seed", {true, [](RunOptions& o, const std::string& v) {
         char* end = nullptr;
         unsigned long long s = std::strtoull(v.c_str(), &end, 10);
         if (v.empty() || *end != '\0') return "--seed needs a whole number, not '" + v + "'";
         o.seed = s;
         return std::string();
       }}},
      {"--print-store", {false, [](RunOptions& o, const std::string&) { o.printStore = true; return std::string(); }}},
      {"--script", {true, [](RunOptions& o, const std::string& v) { o.scriptPath = v; return std::string(); }}},
      {"--lang", {true, [](RunOptions& o, const std::string& v) { o.lang = v; return std::string(); }}},
      {"--screenshot", {true, [](RunOptions& o, const std::string& v) {
         const size_t colon = v.find(':');
         double t;
         if (colon == std::string::npos || !ParseDouble(v.substr(0, colon), t) || t < 0)
           return "--screenshot needs TIME:FILE.png with a non-negative time, not '" + v + "'";
         std::string path = v.substr(colon + 1);
         if (!EndsWith(path, ".png")) return "--screenshot writes PNG files: '" + path + "' does not end in .png";
         o.screenshots.push_back({t, std::move(path)});
         return std::string();
       }}},
      {"--fps-cap", {true, [](RunOptions& o, const std::string& v) {
         double n;
         if (!ParseDouble(v, n) || n < 0)
           return "--fps-cap needs a number of frames per second (0: no cap, no vsync), not '" + v + "'";
         o.fpsCap = n;
         return std::string();
       }}},
      {"--assets", {true, [](RunOptions& o, const std::string& v) { o.assetsDir = v; return std::string(); }}},
      {"--check-data", {false, [](RunOptions& o, const std::string&) { o.checkData = true; return std::string(); }}},
      {"--dump-scene", {true, [](RunOptions& o, const std::string& v) { o.dumpScene = v; return std::string(); }}},
      {"--audio-out", {true, [](RunOptions& o, const std::string& v) {
         if (!EndsWith(v, ".wav")) return "--audio-out writes a WAV file: '" + v + "' does not end in .wav";
         o.audioOut = v;
         return std::string();
       }}},
      {"--autopilot", {false, [](RunOptions& o, const std::string&) { o.autopilot = true; return std::string(); }}},
      {"--help", {false, [](RunOptions& o, const std::string&) { o.help = true; return std::string(); }}},
  };
  return flags;
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult result;
  for (size_t i = 0; i < args.size(); ++i) {
    auto it = Flags().find(args[i]);
    if (it == Flags().end()) {
      result.error = "unknown option '" + args[i] + "'";
      return result;
    }
    std::string value;
    if (it->second.takesValue) {
      if (i + 1 >= args.size()) {
        result.error = args[i] + " needs a value";
        return result;
      }
      value = args[++i];
    }
    result.error = it->second.apply(result.options, value);
    if (!result.error.empty()) return result;
  }
  if (result.options.headless && !result.options.screenshots.empty())
    result.error =
        "--screenshot needs a window to draw into; leave out --headless (with SDL_VIDEODRIVER=offscreen the "
        "window is never shown)";
  return result;
}

const char* Usage() {
  return "usage: bogwood [options]\n"
         "  --headless          no window, no sound device; frames advance by --fixed-dt\n"
         "  --scene NAME|INDEX  start in this scene of the build list (default: index 0)\n"
         "  --seconds S         stop after S seconds of real time\n"
         "  --frames N          stop after N frames\n"
         "  --fixed-dt S        frame time of headless runs (default 1/60)\n"
         "  --data-dir DIR      where the save store lives (default: $XDG_DATA_HOME/bogwood)\n"
         "  --log FILE          write the log to FILE (default: bogwood.log in the data folder)\n"
         "  --verbose           show info lines on the terminal too, not only warnings and errors\n"
         "  --seed N            seed of the random source\n"
         "  --print-store       after the run, print every stored key: KEY<TAB>int|float<TAB>VALUE\n"
         "  --script FILE       timed input for automated play\n"
         "  --lang NAME         language instead of the system's (English, Turkish, ...)\n"
         "  --screenshot T:FILE.png  save the frame at T seconds as a PNG (repeatable; not with --headless)\n"
         "  --fps-cap N         at most N frames per second in a window (vsync paces it otherwise); 0: as fast\n"
         "                      as it goes, vsync off\n"
         "  --assets DIR        read the game's data from DIR instead of its own data folder\n"
         "  --check-data        load and check every data file; one line per fault, exit 1 on any\n"
         "  --dump-scene NAME   print the scene as built from its data, without running it\n"
         "  --audio-out FILE.wav  mix the run's sound into FILE instead of a sound card, sample-exact\n"
         "                      to the run's time\n"
         "  --autopilot         drive every stage from the current one on until back at the main menu;\n"
         "                      one line per stage on stdout; exit 0 when every stage played was finished\n";
}

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/bogwood";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/bogwood";
  return "bogwood-data";
}

std::string DefaultScreenshotDir() {
  if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) return std::string(xdg) + "/bogwood";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/Pictures/bogwood";
  return "bogwood-screenshots";
}

}  // namespace bw::app
