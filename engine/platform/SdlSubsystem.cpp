/*
 * Pairs a successful subsystem start with one quit; a failed start keeps SDL's error.
 */
#include "engine/platform/SdlSubsystem.h"

#include <SDL.h>

namespace bw {

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : flags_(flags) {
  ok_ = SDL_InitSubSystem(flags_) == 0;
  if (!ok_) error_ = SDL_GetError();
}

SdlSubsystem::~SdlSubsystem() {
  if (ok_) SDL_QuitSubSystem(flags_);
}

}  // namespace bw
