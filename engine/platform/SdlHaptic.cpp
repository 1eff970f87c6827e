/*
 * Opens haptic devices in turn until one's simple rumble initialises, then plays rumbles on it.
 */
#include "engine/platform/SdlHaptic.h"

#include <SDL.h>

#include <algorithm>

namespace bw {

SdlHaptic::SdlHaptic() : subsystem_(SDL_INIT_HAPTIC) {}

std::unique_ptr<SdlHaptic> SdlHaptic::OpenFirstRumble() {
  std::unique_ptr<SdlHaptic> haptic(new SdlHaptic());
  if (!haptic->subsystem_.ok()) return nullptr;
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    // The reset closes the device tried before, so a rejected one does not stay open.
    haptic->haptic_.reset(SDL_HapticOpen(i));
    if (haptic->haptic_ && SDL_HapticRumbleSupported(haptic->haptic_.get()) == SDL_TRUE &&
        SDL_HapticRumbleInit(haptic->haptic_.get()) == 0)
      return haptic;
  }
  return nullptr;
}

bool SdlHaptic::Rumble(float strength, int milliseconds) {
  // Without the max, -1 would become 4294967295 in the cast.
  return SDL_HapticRumblePlay(haptic_.get(), std::clamp(strength, 0.f, 1.f),
                              static_cast<Uint32>(std::max(0, milliseconds))) == 0;
}

}  // namespace bw
