#include "engine/platform/SdlKeyNames.h"

#include <SDL.h>

#include <cctype>

namespace bw {

std::string SdlKeyNames::Name(int key) {
  // Letters and digits are their ASCII characters in SDL's key codes.
  if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
    return std::string(1, static_cast<char>(key));
  if (key >= SDLK_F1 && key <= SDLK_F12) {
    std::string name = "f";  // appended, not "f" + ...: GCC 12 misreads that as an overlapping copy
    name += std::to_string(key - SDLK_F1 + 1);
    return name;
  }
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // a phone's back button
      return "escape";
    case SDLK_UP:
      return "up";
    case SDLK_DOWN:
      return "down";
    case SDLK_LEFT:
      return "left";
    case SDLK_RIGHT:
      return "right";
    case SDLK_PAGEUP:
      return "pageup";
    case SDLK_PAGEDOWN:
      return "pagedown";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return "return";
    case SDLK_SPACE:
      return "space";
    default:
      break;
  }
  std::string name;
  for (const char* c = SDL_GetKeyName(static_cast<SDL_Keycode>(key)); c && *c; ++c)
    if (*c != ' ') name += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  return name;
}

}  // namespace bw
