#pragma once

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

// Reads the world's on-screen pedals by role, else the keyboard (w/s/a/d or the arrows), into a
// controller's input values. A control with neither leaves its value alone, so code and tests
// can set it directly; once a key of a control has been used, the keyboard keeps that control
// and lets it go back to rest when released.
class ZVC_DriverInput {
 public:
  void Read(World& world, const ZVC_Settings::Behaviour& behaviour, float dt, ZVC_DriverInputValues& values);

 private:
  bool keyboardGas_ = false;
  bool keyboardBrake_ = false;
  bool keyboardSteer_ = false;
};

}  // namespace bw::vehicle
