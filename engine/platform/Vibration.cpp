#include "engine/platform/Vibration.h"

#include "engine/core/PerWorld.h"

namespace bw {

namespace {
struct VibrationState {
  int requests = 0;
};
}  // namespace

void Vibration::Vibrate(World& world) {
  ++PerWorld<VibrationState>::Of(world).requests;
  world.log().Info("Vibrate (no vibration motor on this device)");
}

int Vibration::requests(World& world) { return PerWorld<VibrationState>::Of(world).requests; }

}  // namespace bw
