#pragma once

#include <string>

namespace bw {

// The game's name for an SDL key: lower case, as Input expects ("n", "escape", "f12", "up",
// "pageup", "1"). Keys without a name of ours get SDL's name, lower case, without spaces.
class SdlKeyNames {
 public:
  static std::string Name(int sdlKeycode);
};

}  // namespace bw
