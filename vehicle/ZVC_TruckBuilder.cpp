/*
 * Assembles the truck and its trailer from game objects, rigid bodies, box colliders and sprung
 * wheels, placed by the constants below. A truck gets its body, its controller and its wheels
 * before Tune fills in the driving figures. Wheel loads come from mass times gravity, and Spring
 * turns each into a stiffness and a damping rate. The trailer needs a finished truck to hang on,
 * and its own component makes the joint.
 */
#include "vehicle/ZVC_TruckBuilder.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace bw::vehicle {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kTrack = 1.1f;  // half the distance between left and right wheels
// Metres along the truck, forward positive. These also set the centre of mass below, at about
// -0.33, so moving an axle moves the balance with it.
constexpr float kFrontAxle = 2.8f, kRearAxle = -1.2f, kExtraAxle = -2.6f;
// Over the mean of the axles, so the six wheels share the weight evenly.
constexpr Vector3 kTruckCentreOfMass{0.f, 0.3f, (2.f * kFrontAxle + 2.f * kRearAxle + 2.f * kExtraAxle) / 6.f};
constexpr Vector3 kTruckHitch{0.f, 0.4f, -4.4f};

constexpr float kTrailerAxle = -2.f;
constexpr Vector3 kTrailerHitch{0.f, 0.4f, 3.3f};
constexpr Vector3 kTrailerCentreOfMass{0.f, 0.4f, -0.6f};

// Springs that carry `load` newtons at mid-travel, damped at about 40 % of critical.
void Spring(WheelCollider& w, float load) {
  // A truck wheel carries 32700 N; over half of 0.3 m that needs 218000 N/m, and the damper comes
  // to about 21600 N·s/m. A change of load or travel therefore retunes both.
  const float travel = ZVC_TruckBuilder::kSuspensionDistance;
  w.suspensionSpring.targetPosition = 1.f;
  w.suspensionSpring.spring = load / (0.5f * travel);
  const float sprungMass = load / kGravity;
  w.suspensionSpring.damper = 0.4f * 2.f * std::sqrt(w.suspensionSpring.spring * sprungMass);
}

WheelCollider& TruckTyre(GameObject& wheelObject, float load) {
  auto& w = wheelObject.AddComponent<WheelCollider>();
  w.radius = ZVC_TruckBuilder::kWheelRadius;
  w.mass = 150.f;
  w.wheelDampingRate = 1.f;
  w.suspensionDistance = ZVC_TruckBuilder::kSuspensionDistance;
  w.forceAppPointDistance = 0.3f;
  Spring(w, load);
  return w;
}

}  // namespace

GameObject& ZVC_TruckBuilder::TruckBody(World& world, Vector3 position, Quaternion rotation, std::string name) {
  GameObject& root = world.CreateGameObject(std::move(name));
  root.tag = "Player";
  root.transform().SetPositionAndRotation(position, rotation);
  auto& body = root.AddComponent<Rigidbody>();
  body.SetMass(kTruckMass);
  body.SetAngularDrag(0.05f);
  auto& chassis = root.AddComponent<BoxCollider>();
  chassis.SetCenter({0.f, 0.75f, -0.3f});
  chassis.SetSize({2.4f, 1.2f, 8.f});
  // Tune finds this child by its name, so the two strings must stay the same.
  GameObject& com = world.CreateGameObject("COM", &root.transform());
  com.transform().SetLocalPosition(kTruckCentreOfMass);
  return root;
}

GameObject& ZVC_TruckBuilder::WheelObject(GameObject& root, WheelSlot slot) {
  // Indexed by slot, so the names must keep the order of WheelSlot.
  static constexpr const char* kNames[] = {"FrontLeft", "FrontRight", "RearLeft", "RearRight", "ExtraLeft", "ExtraRight"};
  // Even slots are on the left and odd ones on the right, and each pair of slots is one axle:
  // kRearRight is 3, which lands at x 1.1 and z -1.2.
  const float x = (slot % 2 == 0) ? -kTrack : kTrack;
  const float z = slot < kRearLeft ? kFrontAxle : slot < kExtraLeft ? kRearAxle : kExtraAxle;
  GameObject& obj = root.world().CreateGameObject(kNames[slot], &root.transform());
  obj.transform().SetLocalPosition({x, 0.f, z});
  TruckTyre(obj, kTruckMass * kGravity / 6.f);
  return obj;
}

void ZVC_TruckBuilder::Tune(ZVC_CarController& car) {
  car.COM = car.transform().Find("COM");
  // At 7000 rpm rated: first gear pulls about 78 kN at the tyres, enough for 15 degrees with the
  // trailer on.
  car.engineTorque = 400.f;
  car.maxEngineRPM = 7000.f;
  car.minEngineRPM = 1000.f;
  // Matches the number of entries in gearSpeeds, whose last one equals maxspeed; change the three
  // together.
  car.totalGears = 6;
  car.gearSpeeds = {12.f, 22.f, 34.f, 48.f, 65.f, 85.f};
  car.maxspeed = 85.f;
  car.brakeTorque = 12000.f;
  car.handbrakeTorque = 20000.f;
  car.TCS = true;
  car.steerAngle = 35.f;
  car.highspeedsteerAngle = 10.f;
  car.highspeedsteerAngleAtspeed = 70.f;
  car.antiRollFrontHorizontal = 60000.f;
  car.antiRollRearHorizontal = 60000.f;
  car._wheelTypeChoise = ZVC_WheelType::RWD;
}

ZVC_TruckTrailer& ZVC_TruckBuilder::BuildTrailer(ZVC_CarController& truck) {
  World& world = truck.world();
  GameObject& obj = world.CreateGameObject("Trailer", &truck.transform());
  // Subtracting the hitches makes both points coincide: the trailer's origin sits 7.7 m behind the
  // truck's, and its hitch, 3.3 m ahead of that, falls on the truck's at -4.4.
  obj.transform().SetLocalPosition(kTruckHitch - kTrailerHitch);
  auto& body = obj.AddComponent<Rigidbody>();
  body.SetMass(kTrailerMass);
  auto& bed = obj.AddComponent<BoxCollider>();
  bed.SetCenter({0.f, 0.8f, -0.2f});
  bed.SetSize({2.4f, 0.8f, 6.f});
  GameObject& com = world.CreateGameObject("COM", &obj.transform());
  com.transform().SetLocalPosition(kTrailerCentreOfMass);

  // The axle carries what the hitch does not.
  const float axleShare = (kTrailerHitch.z - kTrailerCentreOfMass.z) / (kTrailerHitch.z - kTrailerAxle);
  for (float x : {-kTrack, kTrack}) {
    GameObject& w = world.CreateGameObject(x < 0 ? "TrailerLeft" : "TrailerRight", &obj.transform());
    w.transform().SetLocalPosition({x, 0.f, kTrailerAxle});
    // The axle takes 3.9 / 5.3 of the weight, about 74 %, so each of the two wheels is sprung for
    // roughly 18000 N.
    TruckTyre(w, kTrailerMass * kGravity * axleShare / 2.f);
  }
  // Added after the wheels because the trailer's Awake collects them from its children.
  auto& trailer = obj.AddComponent<ZVC_TruckTrailer>();
  trailer.truck = &truck;
  trailer.COM = &com.transform();
  trailer.hitchPoint = kTrailerHitch;
  trailer.brakeTorque = 8000.f;
  trailer.handbrakeTorque = 12000.f;
  return trailer;
}

}  // namespace bw::vehicle
