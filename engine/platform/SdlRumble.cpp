/*
 * Falls back to the haptic device also when living pads cannot rumble.
 */
#include "engine/platform/SdlRumble.h"

namespace bw {

bool SdlRumble::Vibrate() {
  if (auto pads = gamepads_.lock(); pads && pads->Rumble(kStrength, kMilliseconds)) return true;
  return haptic_ && haptic_->Rumble(kStrength, kMilliseconds);
}

}  // namespace bw
