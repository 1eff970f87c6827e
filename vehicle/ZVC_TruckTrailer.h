#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/HitchJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace bw::vehicle {

class ZVC_CarController;

// A towed body on its own wheels, hung on a truck by a hitch ball. It brakes with the truck's
// pedal (and stays parked on its handbrake while nobody drives the truck), and its tyres take
// their grip from the ground-material table like the truck's.
class ZVC_TruckTrailer : public ComponentOf<ZVC_TruckTrailer> {
 public:
  Ref<ZVC_CarController> truck;            // the one in the parents when not set
  std::vector<Ref<WheelCollider>> wheels;  // its own wheels in its children when empty
  Ref<Transform> COM;
  Vector3 hitchPoint;  // the hitch ball, in this object's local space
  bool attachOnStart = true;
  float brakeTorque = 4000.f;  // N·m per wheel at the truck's full brake
  float handbrakeTorque = 4000.f;

  bool attached() const;
  void AttachTo(ZVC_CarController& towing);
  void Detach();
  Rigidbody* rigid() const { return rigid_.get(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  Ref<Rigidbody> rigid_;
  Ref<HitchJoint> hitch_;
};

}  // namespace bw::vehicle
