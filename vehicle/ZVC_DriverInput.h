#pragma once

#include "engine/platform/Input.h"
#include "vehicle/ZVC_Settings.h"

namespace bw {
class World;
}

namespace bw::vehicle {

// The driver's pedals and steering as a controller holds them.
struct ZVC_DriverInputValues {
  float gas = 0.f;    // 0..1
  float brake = 0.f;  // 0..1
  float steer = 0.f;  // -1 left .. 1 right
};

// Reads the world's on-screen pedals by role and the keyboard (w/s/a/d or the arrows) into a
// controller's input values: for each control, whichever was used last drives it (the screen
// until a key is pressed). A control with neither leaves its value alone, so code and tests can
// set it directly; keys let their control go back to rest when released.
//
// Steering follows the settings' method: the on-screen wheel, the left and right buttons, or the
// tilt; the on-screen control and the tilt of another method are not read. Keys and a gamepad's
// stick steer under every method. The wheel and the tilt answer to the steering sensitivity.
class ZVC_UIController;

class ZVC_DriverInput {
 public:
  void Read(World& world, const ZVC_Settings& settings, float dt, ZVC_DriverInputValues& values);

 private:
  void ReadPedal(const Input& input, Axis axis, const ZVC_UIController* screen, bool key, bool& keysInUse,
                 const ZVC_Settings::Behaviour& behaviour, float dt, float& value);
  void ReadSteering(World& world, const ZVC_Settings& settings, float dt, float& steer);

  bool keyboardGas_ = false;
  bool keyboardBrake_ = false;
  bool keyboardSteer_ = false;
};

}  // namespace bw::vehicle
