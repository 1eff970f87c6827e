#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bw::app {

// Timed input for automated play (--script FILE). One action per line:
//   TIME VERB ARGS...   # comment
// TIME is seconds of real time since the run started; names with spaces go in double quotes.
enum class ScriptVerb { Key, Press, Slider, Hold, Pointer, Print, Look };
enum class PointerPhase { Down, Up, Move };

struct ScriptAction {
  double time = 0;     // seconds of real time from the start of the run
  ScriptVerb verb{};
  std::string target;  // key name or object name (empty for Pointer)
  double number = 0;   // slider value, or hold duration
  float x = 0, y = 0;  // pointer position
  float offset[3] = {0, 0, 0};  // where a look is taken from, in world axes from its object
  PointerPhase phase = PointerPhase::Down;
  int line = 0;        // source line, for messages
};

struct ScriptParseResult {
  std::vector<ScriptAction> actions;
  std::string error;  // "NAME:LINE: what is wrong"; empty when the whole script parsed
  bool ok() const { return error.empty(); }
};

// Actions are returned sorted by time; equal times keep file order (stable).
// On the first malformed line parsing stops, and no actions are returned.
ScriptParseResult ParseScript(std::string_view text, std::string_view sourceName);
// An unreadable file gives the error "cannot read script PATH".
ScriptParseResult LoadScript(const std::string& path);

}  // namespace bw::app
