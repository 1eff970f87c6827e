#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "tests/support/TestWorld.h"
#include "vehicle/ZVC_CarController.h"
#include "vehicle/ZVC_TruckTrailer.h"
#include "vehicle/ZVC_Wheel.h"

namespace bw {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace bw

namespace bw::test {

struct TruckOptions {
  bool trailer = false;
  float slopeDegrees = 0.f;    // the ground tilts up ahead of the truck
  std::string groundMaterial;  // physic material of the ground; empty for the default surface
  int substeps = 4;
  // Builds the truck at a pose; the stock ZVC_TruckBuilder truck when empty. Tests of subclasses
  // pass ZVC_TruckBuilder::BuildTruck<TheirCar, TheirWheel>.
  std::function<vehicle::ZVC_CarController&(World&, Vector3, Quaternion)> build;
};

// The stock 20 t six-wheeler standing at its ride height on a large flat ground (tilted for
// slopes, the truck facing uphill), in a test world stepped one 0.02 s physics step per frame.
class TruckFixture {
 public:
  static constexpr double kStep = 0.02;

  explicit TruckFixture(TruckOptions options = {});

  // Whole physics steps, one frame each.
  void Step(int steps = 1);
  void RunFor(double seconds);

  vehicle::ZVC_CarController& car() const { return *car_; }
  Rigidbody& body() const;
  vehicle::ZVC_TruckTrailer* trailer() const { return trailer_.get(); }
  std::vector<vehicle::ZVC_Wheel*> wheels() const { return car_->AllWheels(); }
  // Every wheel collider of truck and trailer.
  std::vector<WheelCollider*> allWheelColliders() const;

  // Velocity along the truck's nose (m/s; negative backwards), and distance along the ground's
  // uphill direction from where the truck started.
  float ForwardSpeed() const;
  // The same for the body's point on the ground under its centre of mass: what the truck itself
  // does, without its rocking on the springs.
  float GroundSpeed() const;
  float Travelled() const;
  float TotalSuspensionForce() const;
  float Weight() const;  // of truck and trailer, in newtons

  TestWorld w;
  Ref<GameObject> ground;

 private:
  Ref<vehicle::ZVC_CarController> car_;
  Ref<vehicle::ZVC_TruckTrailer> trailer_;
  Vector3 start_;
  Vector3 uphill_;
};

}  // namespace bw::test
