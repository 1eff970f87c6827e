// The timed-input script (--script): any bytes give actions or one error line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bw::app::ScriptParseResult result = bw::app::ParseScript(text, "fuzz.script");
  // What the player relies on: a failed parse has no actions, a good one is in time order.
  if (!result.ok() && !result.actions.empty()) std::abort();
  for (size_t i = 1; i < result.actions.size(); ++i)
    if (result.actions[i].time < result.actions[i - 1].time) std::abort();
  return 0;
}
