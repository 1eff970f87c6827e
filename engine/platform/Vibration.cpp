/*
 * Keeps a request count and a list of weakly held motors for each world, and passes a request
 * along that list until one motor accepts it.
 */
#include "engine/platform/Vibration.h"

#include <vector>

#include "engine/core/PerWorld.h"

namespace bw {

namespace {
struct VibrationState {
  int requests = 0;
  std::vector<std::weak_ptr<Vibration::Motor>> motors;
};
}  // namespace

void Vibration::Vibrate(World& world) {
  VibrationState& state = PerWorld<VibrationState>::Of(world);
  ++state.requests;
  // Locking keeps the motor alive during its call. One that returns false passes the request to
  // the next.
  for (const auto& registered : state.motors)
    if (auto motor = registered.lock(); motor && motor->Vibrate()) return;
  world.log().Info("Vibrate (no vibration motor on this device)");
}

int Vibration::requests(World& world) { return PerWorld<VibrationState>::Of(world).requests; }

void Vibration::Register(World& world, std::weak_ptr<Motor> motor) {
  auto& motors = PerWorld<VibrationState>::Of(world).motors;
  std::erase_if(motors, [](const auto& m) { return m.expired(); });
  motors.push_back(std::move(motor));
}

}  // namespace bw
