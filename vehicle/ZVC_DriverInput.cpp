#include "vehicle/ZVC_DriverInput.h"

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

void ZVC_DriverInput::Read(World& world, const ZVC_Settings::Behaviour& behaviour, float dt,
                           ZVC_DriverInputValues& values) {
  const ZVC_PedalRegistry& pedals = ZVC_PedalRegistry::Instance(world);
  const Input& input = world.input();

  ReadPedal(input, Axis::Throttle, pedals.Find(ZVC_PedalRole::Gas), Held(input, "w", "up"), keyboardGas_, behaviour,
            dt, values.gas);
  ReadPedal(input, Axis::Brake, pedals.Find(ZVC_PedalRole::Brake), Held(input, "s", "down"), keyboardBrake_,
            behaviour, dt, values.brake);

  const ZVC_UIController* left = pedals.Find(ZVC_PedalRole::Left);
  const ZVC_UIController* right = pedals.Find(ZVC_PedalRole::Right);
  const bool leftKey = Held(input, "a", "left"), rightKey = Held(input, "d", "right");
  // The last used of keys and screen buttons steers.
  if (leftKey || rightKey) keyboardSteer_ = true;
  if ((left && left->pressing) || (right && right->pressing)) keyboardSteer_ = false;
  float target = 0.f;
  const bool steerTouched = (left && left->pressing) || (right && right->pressing);
  if (!steerTouched && AnalogOwns(input, Axis::Steer)) {
    keyboardSteer_ = false;
    target = input.axis(Axis::Steer);
  } else if ((left || right) && !keyboardSteer_)
    target = (right ? right->input : 0.f) - (left ? left->input : 0.f);
  else if (keyboardSteer_)
    target = (rightKey ? 1.f : 0.f) - (leftKey ? 1.f : 0.f);
  else
    return;
  // Turning in follows the hands; letting go centres the wheel a little faster.
  const bool centring = target == 0.f || target * values.steer < 0.f;
  const float rate = centring ? behaviour.steerReturnRate : behaviour.steerRate;
  values.steer = mathf::MoveTowards(values.steer, target, rate * dt);
}

}  // namespace bw::vehicle
