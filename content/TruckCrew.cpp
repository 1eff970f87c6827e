/*
 * Builds two humanoid rigs as children of the truck and gives each an IK component whose targets
 * are plain marker objects, also children of the truck. Because rigs and markers share the truck's
 * frame, the figures and the points they reach for move together. All positions are local to the
 * truck, so a seat and the markers around it have to be changed together.
 */
#include "content/TruckCrew.h"

#include <string>

#include "content/visuals/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/Animator.h"
#include "game/common/SceneNames.h"
#include "game/truck/IKControl.h"
#include "game/truck/TolvakIkControl.h"

namespace bw::content {

namespace {

// Cab positions in the truck's frame: the driver sits on the left, the wheel before him.
constexpr Vector3 kDriverSeat{-0.5f, 1.45f, 2.7f};
constexpr Vector3 kPassengerSeat{0.55f, 1.45f, 2.7f};

Transform& Marker(GameObject& truck, const std::string& name, Vector3 at) {
  GameObject& marker = truck.world().CreateGameObject(name, &truck.transform());
  marker.transform().SetLocalPosition(at);
  return marker.transform();
}

void SeatDriver(GameObject& truck) {
  Animator& rig = HumanoidRig::Build(truck.world(), game::tags::kDriver, &truck.transform());
  rig.transform().SetLocalPosition(kDriverSeat);
  rig.gameObject().tag = game::tags::kDriver;
  auto& ik = rig.gameObject().AddComponent<game::IKControl>();
  // The grips lie 0.18 to either side of the driver's x of -0.5, at -0.32 and -0.68, with equal
  // height and depth.
  ik.rightHandObj = &Marker(truck, "WheelRightGrip", {-0.32f, 2.02f, 3.2f});
  ik.leftHandObj = &Marker(truck, "WheelLeftGrip", {-0.68f, 2.02f, 3.2f});
  // Starts on the right grip but is its own object, so either can move without the other.
  ik.RightHandFollow = &Marker(truck, "RightHandFollow", {-0.32f, 2.02f, 3.2f});
  ik.GearKnob = &Marker(truck, "GearKnobMarker", {-0.08f, 1.72f, 3.0f});
  ik.Crank = &Marker(truck, "CrankMarker", {0.12f, 1.85f, 2.85f});
  ik.RightFootPos = &Marker(truck, "GasPedalMarker", {-0.38f, 0.95f, 3.45f});
  ik.lookObj = &Marker(truck, "DriverLookAhead", {-0.5f, 2.1f, 12.f});
}

void SeatPassenger(GameObject& truck) {
  Animator& rig = HumanoidRig::Build(truck.world(), "Passenger", &truck.transform(), Color(0.5f, 0.3f, 0.2f));
  rig.transform().SetLocalPosition(kPassengerSeat);
  // His body is what meets the road's camera triggers; rays pass it by.
  rig.gameObject().layer = kIgnoreRaycastLayer;
  auto& body = rig.gameObject().AddComponent<BoxCollider>();
  body.SetSize({0.45f, 0.9f, 0.45f});
  // Half of the 0.9 height, which puts the box's bottom at the rig's origin.
  body.SetCenter({0.f, 0.45f, 0.f});
  auto& ik = rig.gameObject().AddComponent<game::TolvakIkControl>();
  ik.rightHandObj = &Marker(truck, "DashboardBrace", {0.75f, 1.95f, 3.4f});
  ik.LookForward = &Marker(truck, "PassengerLookAhead", {0.55f, 2.1f, 12.f});
  // Derived from the driver's seat, so it follows a change there: 1.45 + 0.95 puts it at height
  // 2.4.
  ik.LookDriver = &Marker(truck, "PassengerLookDriver", kDriverSeat + Vector3(0, 0.95f, 0));
  ik.lookObj = &Marker(truck, "PassengerGaze", {0.55f, 2.1f, 12.f});
}

}  // namespace

void SeatTruckCrew(GameObject& truck) {
  SeatDriver(truck);
  SeatPassenger(truck);
}

}  // namespace bw::content
