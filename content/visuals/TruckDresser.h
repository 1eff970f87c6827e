#pragma once

namespace bw::vehicle {
class ZVC_CarController;
}

namespace bw::content {

struct Level1Materials;

// Gives the builder's truck and its trailer their looks: body, crane and trailer models
// parented to the physical objects, and a tyre model for every wheel, posed by the simulation
// (the truck's through each wheel's wheelModel, the trailer's by WheelModelPoser, with a drawn
// second axle ahead of the trailer's real one).
class TruckDresser {
 public:
  // Between the trailer's real axle and the tandem axle drawn ahead of it.
  static constexpr float kTandemSpacing = 1.3f;

  static void Dress(vehicle::ZVC_CarController& truck, const Level1Materials& materials);
};

}  // namespace bw::content
