#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw::game {

class typeWriter;

// Types one story line into the typeWriter's label, a character per step, keeping the line on
// screen while it types. The typeWriter adds one per line and removes it to cut a line short.
class typeText : public ComponentOf<typeText> {
 public:
  static constexpr float kStepSeconds = 0.01f;  // scaled; at least a frame

  std::string text;  // the whole line, UTF-8
  Ref<typeWriter> writer;

  // Starts typing `line` for `w` at once.
  void Type(typeWriter& w, std::string line);

 private:
  Routine Typing();
};

}  // namespace bw::game
