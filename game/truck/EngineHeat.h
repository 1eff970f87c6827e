#pragma once

namespace bw::game {

// Engine temperature in heat units. Throttle heats at `heater` units per second at full throttle;
// the knob at P cools at `cooling` units per second; it never goes below 0 and has no cap.
struct EngineHeat {
  static constexpr float kWarning = 450.f;  // above this the "Danger" warning shows
  static constexpr float kFailure = 500.f;  // above this the stage fails
  static constexpr float kParkCooling = 40.f;

  static float Step(float heat, float dt, float throttle, float heater, bool park, float cooling);
};

}  // namespace bw::game
