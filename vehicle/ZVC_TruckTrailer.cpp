/*
 * Couples a trailer to a truck with a hitch joint and drives its wheels' brakes and grip. Awake
 * gathers the wheels and the truck, and Start sets the centre of mass and may attach. From then on
 * Update passes on the truck's braking, while FixedUpdate applies the ground under each wheel.
 * Whether the joint exists, not whether a truck is known, decides if the trailer counts as
 * attached.
 */
#include "vehicle/ZVC_TruckTrailer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/HitchJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "vehicle/ZVC_CarController.h"
#include "vehicle/ZVC_GroundMaterials.h"

namespace bw::vehicle {

void ZVC_TruckTrailer::Awake() {
  rigid_ = GetComponent<Rigidbody>();
  // Wheels or a truck assigned beforehand are kept; the searches only fill gaps.
  if (wheels.empty())
    for (WheelCollider* w : gameObject().GetComponentsInChildren<WheelCollider>(true))
      // Not the wheels of a second trailer hung under this one.
      if (w->GetComponentInParent<Rigidbody>() == rigid_.get()) wheels.emplace_back(w);
  if (!truck)
    if (Transform* parent = transform().parent()) truck = parent->gameObject().GetComponentInParent<ZVC_CarController>();
  ZVC_GroundMaterials::Instance(world());
}

void ZVC_TruckTrailer::Start() {
  // The body takes its centre of mass in local space, so COM's world position is converted first.
  if (Rigidbody* body = rigid_.get(); body && COM)
    body->SetCenterOfMass(transform().InverseTransformPoint(COM->position()));
  if (attachOnStart && truck) AttachTo(*truck);
}

bool ZVC_TruckTrailer::attached() const { return static_cast<bool>(hitch_); }

void ZVC_TruckTrailer::AttachTo(ZVC_CarController& towing) {
  // Letting go first means a repeated call replaces the joint instead of adding another.
  Detach();
  truck = &towing;
  Rigidbody* truckBody = towing.rigid();
  // Without both bodies there is no joint, so the trailer remembers the truck but stays unattached
  // and braked.
  if (!truckBody || !rigid_) return;
  HitchJoint& joint = gameObject().AddComponent<HitchJoint>();
  joint.SetAnchor(hitchPoint);
  joint.SetConnectedBody(truckBody);
  hitch_ = &joint;
}

void ZVC_TruckTrailer::Detach() {
  if (HitchJoint* joint = hitch_.get()) {
    joint->SetEnabled(false);  // lets go now; the component itself goes at the end of the frame
    world().Destroy(*joint);
  }
  // Makes attached() false at once, though the joint component lasts until the frame ends.
  hitch_ = nullptr;
}

void ZVC_TruckTrailer::Update() {
  // Detach leaves truck set, so the joint has to be checked before its pedals are read.
  const ZVC_CarController* towing = attached() ? truck.get() : nullptr;
  // A trailer left alone stands on its handbrake.
  const float brake = towing ? towing->brakeInput * brakeTorque + towing->handbrakeInput * handbrakeTorque
                             : handbrakeTorque;
  for (const auto& w : wheels)
    if (w) w->brakeTorque = brake;
}

void ZVC_TruckTrailer::FixedUpdate() {
  const ZVC_GroundMaterials& table = ZVC_GroundMaterials::Instance(world());
  for (const auto& ref : wheels) {
    WheelCollider* w = ref.get();
    WheelHit hit;
    // A wheel in the air keeps the friction and damping of the ground it last touched.
    if (!w || !w->GetGroundHit(hit)) continue;
    const ZVC_GroundMaterial& ground = table.Find(hit.material ? std::string_view(hit.material->name) : std::string_view());
    w->forwardFriction.stiffness = ground.forwardStiffness;
    w->sidewaysFriction.stiffness = ground.sidewaysStiffness;
    w->wheelDampingRate = ground.damp;
  }
}

}  // namespace bw::vehicle
