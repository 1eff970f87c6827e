#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "vehicle/ZVC_CarController.h"
#include "vehicle/ZVC_TruckTrailer.h"
#include "vehicle/ZVC_Wheel.h"

namespace bw {
class WheelCollider;
}

namespace bw::vehicle {

// The package's stock heavy truck: a 20 t six-wheeler (steering front axle, driven rear axle,
// extra rear axle) sprung so it stands at mid-travel, geared to climb a 15 degree slope in first,
// and its pole trailer. Scenes and tests build it in code; Car and Wheel may be subclasses.
class ZVC_TruckBuilder {
 public:
  static constexpr float kTruckMass = 20000.f;
  static constexpr float kTrailerMass = 5000.f;
  static constexpr float kWheelRadius = 0.55f;
  static constexpr float kSuspensionDistance = 0.3f;
  // Height of the truck's origin over flat ground when it stands settled.
  static constexpr float kRideHeight = 0.7f;

  template <class Car = ZVC_CarController, class Wheel = ZVC_Wheel>
  static Car& BuildTruck(World& world, Vector3 position, Quaternion rotation, std::string name = "Truck") {
    GameObject& root = TruckBody(world, position, rotation, std::move(name));
    Car& car = root.AddComponent<Car>();
    car.FrontLeftWheelCollider = &AddWheel<Wheel>(root, kFrontLeft);
    car.FrontRightWheelCollider = &AddWheel<Wheel>(root, kFrontRight);
    car.RearLeftWheelCollider = &AddWheel<Wheel>(root, kRearLeft);
    car.RearRightWheelCollider = &AddWheel<Wheel>(root, kRearRight);
    car.ExtraRearWheelsCollider = {&AddWheel<Wheel>(root, kExtraLeft), &AddWheel<Wheel>(root, kExtraRight)};
    Tune(car);
    return car;
  }

  // Hung on the truck's rear hitch, as a child of the truck's root.
  static ZVC_TruckTrailer& BuildTrailer(ZVC_CarController& truck);

 private:
  enum WheelSlot { kFrontLeft, kFrontRight, kRearLeft, kRearRight, kExtraLeft, kExtraRight };

  static GameObject& TruckBody(World& world, Vector3 position, Quaternion rotation, std::string name);
  // The wheel's object under the root, with its WheelCollider set up for the slot.
  static GameObject& WheelObject(GameObject& root, WheelSlot slot);
  static void Tune(ZVC_CarController& car);

  template <class Wheel>
  static Wheel& AddWheel(GameObject& root, WheelSlot slot) {
    return WheelObject(root, slot).AddComponent<Wheel>();
  }
};

}  // namespace bw::vehicle
