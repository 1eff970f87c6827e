#pragma once

#include <memory>

#include "engine/platform/SdlGamepads.h"
#include "engine/platform/SdlHaptic.h"
#include "engine/platform/Vibration.h"

namespace bw {

// Vibration through SDL: the rumble of the gamepad in use, else a haptic device (a phone's
// motor). The pads are held weakly: once their owner is gone only the haptic device is left.
class SdlRumble final : public Vibration::Motor {
 public:
  static constexpr float kStrength = 0.8f;
  static constexpr int kMilliseconds = 400;

  SdlRumble(std::weak_ptr<SdlGamepads> gamepads, std::unique_ptr<SdlHaptic> haptic)
      : gamepads_(std::move(gamepads)), haptic_(std::move(haptic)) {}

  bool Vibrate() override;

 private:
  std::weak_ptr<SdlGamepads> gamepads_;
  std::unique_ptr<SdlHaptic> haptic_;
};

}  // namespace bw
