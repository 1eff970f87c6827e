#include "vehicle/ZVC_DriverInput.h"

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "vehicle/ZVC_PedalRegistry.h"

namespace bw::vehicle {

namespace {

bool Held(const Input& input, const char* key, const char* arrow) { return input.GetKey(key) || input.GetKey(arrow); }

// Moves a pedal towards held (1) or released (0).
void Pedal(float& value, bool held, float rate, float dt) {
  value = mathf::MoveTowards(value, held ? 1.f : 0.f, rate * dt);
}

bool AnalogOwns(const Input& input, Axis axis) {
  const Device owner = input.axisDevice(axis);
  return owner == Device::Gamepad || owner == Device::Tilt;
}

// The chosen method's on-screen steering control as the controller reads it.
struct ScreenSteer {
  bool touched = false;  // a finger is on it
  float steer = 0.f;
  bool direct = false;  // the front wheels follow it as it is, not at the steering rate
};

std::optional<ScreenSteer> ScreenSteering(const ZVC_PedalRegistry& pedals, const ZVC_Settings& settings) {
  switch (settings.steerMethod()) {
    case ZVC_SteerMethod::Wheel: {
      // The wheel is the hands' own pace: the front wheels turn with it.
      const ZVC_SteeringWheel* wheel = pedals.Wheel();
      if (!wheel) return std::nullopt;
      return ScreenSteer{wheel->held(), settings.SensitiveSteer(wheel->deflection()), true};
    }
    case ZVC_SteerMethod::Buttons: {
      const ZVC_UIController* left = pedals.Find(ZVC_PedalRole::Left);
      const ZVC_UIController* right = pedals.Find(ZVC_PedalRole::Right);
      if (!left && !right) return std::nullopt;
      return ScreenSteer{(left && left->pressing) || (right && right->pressing),
                         (right ? right->input : 0.f) - (left ? left->input : 0.f), false};
    }
    case ZVC_SteerMethod::Tilt: break;
  }
  return std::nullopt;
}

// The stick steers under every method; the tilt only when it is the method.
std::optional<float> AnalogSteer(const Input& input, const ZVC_Settings& settings) {
  switch (input.axisDevice(Axis::Steer)) {
    case Device::Gamepad: return input.axis(Axis::Steer);
    case Device::Tilt:
      if (settings.steerMethod() == ZVC_SteerMethod::Tilt) return settings.SensitiveSteer(input.axis(Axis::Steer));
      return std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace

void ZVC_DriverInput::ReadPedal(const Input& input, Axis axis, const ZVC_UIController* screen, bool key,
                                bool& keysInUse, const ZVC_Settings::Behaviour& behaviour, float dt, float& value) {
  // Whichever of the key, the on-screen pedal and an analog device (gamepad trigger) was used
  // last drives the value. The input merges keys and analog devices; a touched pedal beats both.
  if (key) keysInUse = true;
  const bool touched = screen && screen->pressing;
  if (touched) keysInUse = false;
  if (!touched && AnalogOwns(input, axis)) {
    keysInUse = false;
    value = input.axis(axis);
  } else if (keysInUse)
    Pedal(value, key, behaviour.pedalRate, dt);
  else if (screen)
    value = screen->input;
}

void ZVC_DriverInput::Read(World& world, const ZVC_Settings& settings, float dt, ZVC_DriverInputValues& values) {
  const ZVC_PedalRegistry& pedals = ZVC_PedalRegistry::Instance(world);
  const Input& input = world.input();
  const ZVC_Settings::Behaviour& behaviour = settings.behaviour;

  ReadPedal(input, Axis::Throttle, pedals.Find(ZVC_PedalRole::Gas), Held(input, "w", "up"), keyboardGas_, behaviour,
            dt, values.gas);
  ReadPedal(input, Axis::Brake, pedals.Find(ZVC_PedalRole::Brake), Held(input, "s", "down"), keyboardBrake_,
            behaviour, dt, values.brake);
  ReadSteering(world, settings, dt, values.steer);
}

void ZVC_DriverInput::ReadSteering(World& world, const ZVC_Settings& settings, float dt, float& steer) {
  const Input& input = world.input();
  const std::optional<ScreenSteer> screen = ScreenSteering(ZVC_PedalRegistry::Instance(world), settings);
  const std::optional<float> analog = AnalogSteer(input, settings);
  const bool leftKey = Held(input, "a", "left"), rightKey = Held(input, "d", "right");
  const bool touched = screen && screen->touched;
  // The last used of keys, the screen and an analog device steers.
  if (leftKey || rightKey) keyboardSteer_ = true;
  if (touched) keyboardSteer_ = false;
  float target = 0.f;
  bool direct = false;
  if (!touched && analog) {
    keyboardSteer_ = false;
    target = *analog;
  } else if (screen && !keyboardSteer_) {
    target = screen->steer;
    direct = screen->direct;
  } else if (keyboardSteer_) {
    target = (rightKey ? 1.f : 0.f) - (leftKey ? 1.f : 0.f);
  } else {
    return;
  }
  if (direct) {
    steer = target;
    return;
  }
  // Turning in follows the hands; letting go centres the wheel a little faster.
  const ZVC_Settings::Behaviour& behaviour = settings.behaviour;
  const bool centring = target == 0.f || target * steer < 0.f;
  steer = mathf::MoveTowards(steer, target, (centring ? behaviour.steerReturnRate : behaviour.steerRate) * dt);
}

}  // namespace bw::vehicle
