#pragma once

#include <SDL_haptic.h>

#include <memory>

#include "engine/platform/SdlSubsystem.h"

namespace bw {

// A haptic device that can rumble, such as a phone's vibration motor, through SDL's haptic API;
// closed with this object.
class SdlHaptic {
 public:
  // The first haptic device that offers a simple rumble, or null when there is none.
  static std::unique_ptr<SdlHaptic> OpenFirstRumble();

  // False when the device refused.
  bool Rumble(float strength, int milliseconds);

 private:
  struct Close {
    void operator()(SDL_Haptic* h) const { SDL_HapticClose(h); }
  };
  SdlHaptic();

  SdlSubsystem subsystem_;  // before the device, so it outlives it
  std::unique_ptr<SDL_Haptic, Close> haptic_;
};

}  // namespace bw
