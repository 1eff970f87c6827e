#pragma once

#include "engine/core/Ref.h"

namespace bw {
class World;
}

namespace bw::game {

// Locks or unlocks a control for a tutorial; a missing one is skipped.
template <class Control>
void SetInteractable(const Ref<Control>& control, bool interactable) {
  if (control) control->interactable = interactable;
}

// The gas pedal ("Gas") pulses until it is pressed; it is left alone when it pulses already.
void PulseGasPedal(World& world);

}  // namespace bw::game
