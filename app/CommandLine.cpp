/*
 * Turns the program's arguments into a RunOptions, or into one error message for the first
 * argument it can't take. ParseCommandLine looks each argument up in a table of flags, whose
 * handlers write into the options and return an error text, empty on success. Limits for times,
 * frame counts and frame rates are Range constants shared by the checks, the error messages and
 * the help text, so a changed limit shows in all three. The default folders come from the
 * environment and play no part in parsing.
 */
#include "app/CommandLine.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <type_traits>

namespace bw::app {

namespace {

// The whole text must be the number: no blanks, no sign where none is meant, nothing after it.
// Numbers too big for the type, "nan" and "inf" are refused with the rest.
template <class Number>
bool ParseWhole(const std::string& s, Number& out) {
  const char* first = s.data();
  const char* last = first + s.size();
  // from_chars skips no blanks and takes no leading '+'; for an unsigned type it refuses '-' as
  // well.
  const auto [end, ec] = std::from_chars(first, last, out);
  // from_chars reads "inf" and "nan" as valid floating-point numbers, so they have to be caught
  // separately.
  if constexpr (std::is_floating_point_v<Number>)
    if (ec == std::errc() && !std::isfinite(out)) return false;
  // "12x" gives no error but leaves `end` at the x, short of `last`. By then `out` already holds
  // 12, so a caller must not use it after a false return.
  return !s.empty() && ec == std::errc() && end == last;
}

// A stream drops trailing zeros, so limits read as 0.0001 and 86400, where std::to_string would
// give 0.000100 and 86400.000000. It keeps six significant digits, so a longer limit would come
// out rounded.
std::string Text(double n) {
  std::ostringstream out;
  out << n;
  return out.str();
}
std::string Text(long n) { return std::to_string(n); }

// What a numeric flag takes; its error and its --help line say the same figures.
template <class Number>
struct Range {
  // Both ends are allowed values.
  Number low, high;
  const char* unit;  // what the figures count, after "from LOW to HIGH"

  std::string Describe() const { return Text(low) + " to " + Text(high) + " " + unit; }
  // Returns an empty string on success. After an error `out` may hold the refused number, so
  // callers read into a local first.
  std::string Read(const char* flag, const std::string& v, Number& out) const {
    if (ParseWhole(v, out) && out >= low && out <= high) return {};
    return std::string(flag) + " needs " + Describe() + ", not '" + v + "'";
  }
};

constexpr Range<double> kRunSeconds{0, 86400, "seconds"};  // up to a day of play
constexpr Range<long> kFrames{0, 1'000'000'000, "frames"};
// Shorter frames than this make a second of play take more than ten thousand of them.
constexpr Range<double> kFixedDt{0.0001, 1, "seconds"};
// 0 is no cap at all: as fast as the machine goes, vsync off (for measuring).
constexpr Range<double> kFpsCap{0, 1000, "frames per second"};

// A flag that takes a number in `range` into the option `field`.
template <class Number, class Field>
std::function<std::string(RunOptions&, const std::string&)> RangeFlag(const char* flag, Range<Number> range,
                                                                      Field RunOptions::*field) {
  // The closure keeps the `flag` pointer, not a copy of its text, so the text must outlive the
  // flag table; string literals do. Number and Field are separate types so that a double can also
  // go into an optional<double>.
  return [flag, range, field](RunOptions& o, const std::string& v) {
    Number n = 0;
    std::string error = range.Read(flag, v, n);
    if (error.empty()) o.*field = n;
    return error;
  };
}

// A scene given as a number is a build index, so it must be a whole, non-negative one that fits.
std::string ApplyScene(RunOptions& o, const std::string& v) {
  // Without this check an empty value would pass as a scene name, since it has no leading digit or
  // sign.
  if (v.empty()) return "--scene needs a scene name or build index";
  o.scene = v;
  // The first character alone decides, so a scene whose name starts with a digit can't be given by
  // name: "2nd" is taken for a number and refused. "+3" is refused by ParseWhole, and "-1" parses
  // but fails the test for a negative index.
  const bool numeric = std::isdigit(static_cast<unsigned char>(v[0])) || v[0] == '-' || v[0] == '+';
  if (!numeric) return {};
  int index = 0;
  if (!ParseWhole(v, index) || index < 0)
    return "--scene needs a scene name or a build index from 0 to " +
           std::to_string(std::numeric_limits<int>::max()) + ", not '" + v + "'";
  o.sceneIndex = index;
  return {};
}

bool EndsWith(const std::string& path, const std::string& ext) {
  // A path that is nothing but the extension is refused, and the subtraction below can't wrap
  // around.
  if (path.size() <= ext.size()) return false;
  std::string end = path.substr(path.size() - ext.size());
  // Only the path's ending is lowered, so "shot.PNG" matches ".png" but `ext` itself must be given
  // in lower case. The cast to unsigned char is needed because tolower is undefined for negative
  // values.
  for (char& c : end) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return end == ext;
}

using FlagHandler = std::function<std::string(RunOptions&, const std::string&)>;
// One entry of the flag table. When `takesValue` is false the next argument is left alone and
// `apply` gets an empty string.
struct Flag {
  bool takesValue;
  FlagHandler apply;  // returns an error message, or empty
};

// Built once, on the first call. Keys match the whole argument, so "--seed=5" is an unknown
// option; the value has to be the next argument.
const std::map<std::string, Flag>& Flags() {
  static const std::map<std::string, Flag> flags = {
      {"--headless", {false, [](RunOptions& o, const std::string&) { o.headless = true; return std::string(); }}},
      {"--scene", {true, ApplyScene}},
      {"--seconds", {true, RangeFlag("--seconds", kRunSeconds, &RunOptions::seconds)}},
      {"--frames", {true, RangeFlag("--frames", kFrames, &RunOptions::frames)}},
      {"--fixed-dt", {true, RangeFlag("--fixed-dt", kFixedDt, &RunOptions::fixedDt)}},
      {"--data-dir", {true, [](RunOptions& o, const std::string& v) { o.dataDir = v; return std::string(); }}},
      {"--log", {true, [](RunOptions& o, const std::string& v) { o.logFile = v; return std::string(); }}},
      {"--verbose", {false, [](RunOptions& o, const std::string&) { o.verbose = true; return std::string(); }}},
      {"--seed", {true, [](RunOptions& o, const std::string& v) {
         std::uint64_t s;
         if (!ParseWhole(v, s)) return "--seed needs a whole number from 0 to 18446744073709551615, not '" + v + "'";
         o.seed = s;
         return std::string();
       }}},
      {"--print-store", {false, [](RunOptions& o, const std::string&) { o.printStore = true; return std::string(); }}},
      {"--script", {true, [](RunOptions& o, const std::string& v) { o.scriptPath = v; return std::string(); }}},
      {"--lang", {true, [](RunOptions& o, const std::string& v) { o.lang = v; return std::string(); }}},
      {"--screenshot", {true, [](RunOptions& o, const std::string& v) {
         // Splits at the first colon, so "2.5:shots/a:b.png" gives the time 2.5 and the path
         // "shots/a:b.png".
         const size_t colon = v.find(':');
         double t;
         // The colon has to be tested first: without one, substr would return the whole text, and
         // "2.5" alone would pass as a time. Read's own message is dropped for one that shows the
         // TIME:FILE.png form, hence the empty flag name.
         if (colon == std::string::npos || !kRunSeconds.Read("", v.substr(0, colon), t).empty())
           return "--screenshot needs TIME:FILE.png with a TIME of " + kRunSeconds.Describe() + ", not '" + v + "'";
         std::string path = v.substr(colon + 1);
         if (!EndsWith(path, ".png")) return "--screenshot writes PNG files: '" + path + "' does not end in .png";
         // Appends, so each use of the flag adds a picture, whereas repeating a flag that sets a
         // single option replaces its earlier value.
         o.screenshots.push_back({t, std::move(path)});
         return std::string();
       }}},
      {"--fps-cap", {true, RangeFlag("--fps-cap", kFpsCap, &RunOptions::fpsCap)}},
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
      // The next argument is taken as it stands, even if it looks like a flag: "--log --verbose"
      // sets the log file to "--verbose".
      value = args[++i];
    }
    result.error = it->second.apply(result.options, value);
    // Stops at the first error; the options keep what earlier flags set, so `error` must be
    // checked before they are used.
    if (!result.error.empty()) return result;
  }
  // Checked after the loop so that the order of the two flags doesn't matter.
  if (result.options.headless && !result.options.screenshots.empty())
    result.error =
        "--screenshot needs a window to draw into; leave out --headless (with SDL_VIDEODRIVER=offscreen the "
        "window is never shown)";
  return result;
}

const char* Usage() {
  // Static because the returned pointer refers to this string's own characters.
  static const std::string text =
      "usage: bogwood [options]\n"
      "  --headless          no window, no sound device; frames advance by --fixed-dt\n"
      "  --scene NAME|INDEX  start in this scene of the build list (default: index 0)\n"
      "  --seconds S         stop after S seconds of real time (" + kRunSeconds.Describe() + ")\n"
      "  --frames N          stop after N frames (" + kFrames.Describe() + ")\n"
      "  --fixed-dt S        frame time of headless runs (default 1/60; " + kFixedDt.Describe() + ")\n"
      "  --data-dir DIR      where the save store lives (default: $XDG_DATA_HOME/bogwood)\n"
      "  --log FILE          write the log to FILE (default: bogwood.log in the data folder)\n"
      "  --verbose           show info lines on the terminal too, not only warnings and errors\n"
      "  --seed N            seed of the random source (0 to 18446744073709551615)\n"
      "  --print-store       after the run, print every stored key: KEY<TAB>int|float<TAB>VALUE\n"
      "  --script FILE       timed input for automated play\n"
      "  --lang NAME         language instead of the system's (English, Turkish, ...)\n"
      "  --screenshot T:FILE.png  save the frame at T seconds (" + kRunSeconds.Describe() + ") as a PNG\n"
      "                      (repeatable; not with --headless); exit 1 when one cannot be saved\n"
      "  --fps-cap N         at most N frames per second in a window (" + kFpsCap.Describe() + ";\n"
      "                      vsync paces it otherwise; 0: as fast as it goes, vsync off)\n"
      "  --assets DIR        read the game's data from DIR instead of its own data folder\n"
      "  --check-data        load and check every data file; one line per fault, exit 1 on any\n"
      "  --dump-scene NAME   print the scene as built from its data, without running it\n"
      "  --audio-out FILE.wav  mix the run's sound into FILE instead of a sound card, sample-exact\n"
      "                      to the run's time\n"
      "  --autopilot         drive every stage from the current one on until back at the main menu;\n"
      "                      one line per stage on stdout; exit 0 when every stage played was finished\n"
      "A value a flag cannot take stops bogwood before it starts, with exit status 2.\n";
  return text.c_str();
}

// A variable that is set but empty counts as unset. With neither variable usable, the folder is
// relative to the working directory.
std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/bogwood";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/bogwood";
  return "bogwood-data";
}

// Falls back in the same order as DefaultDataDir, starting from the pictures variable.
std::string DefaultScreenshotDir() {
  if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) return std::string(xdg) + "/bogwood";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/Pictures/bogwood";
  return "bogwood-screenshots";
}

}  // namespace bw::app
