#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsSubstepListener.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace bw {

class WheelCollider;

// Tyre grip over slip, as a coefficient of the wheel's load: rising from 0 to the extremum,
// easing to the asymptote, flat beyond; all scaled by `stiffness`. A tyre that still grips
// (slip at most the extremum) may give anything up to the peak: the solver asks only for what
// it needs to stop the contact slipping. A sliding tyre gives what the curve says at its slip.
struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.f;

  float Evaluate(float slip) const;
  // The largest grip coefficient the tyre can give at this slip.
  float Limit(float slip) const;
};

// The suspension spring. It is relaxed at `targetPosition` along the travel (1: fully extended,
// 0: fully compressed) and pushes with `spring` newtons per metre of compression beyond that,
// plus `damper` newtons per metre per second of compression speed. It never pulls.
struct JointSpring {
  float spring = 35000.f;
  float damper = 4500.f;
  float targetPosition = 0.5f;
};

// Where and how a wheel touches the ground.
struct WheelHit {
  Ref<Collider> collider;
  Vector3 point;
  Vector3 normal;
  Vector3 forwardDir;   // rolling direction, in the ground plane
  Vector3 sidewaysDir;  // to the wheel's right, in the ground plane
  float force = 0.f;    // suspension load, newtons
  // Slip left after the tyre solve: forward as (surface speed - ground speed) / speed,
  // positive when spinning, -1 when locked and skidding; sideways as the slip angle in radians.
  float forwardSlip = 0.f;
  float sidewaysSlip = 0.f;
  std::shared_ptr<PhysicMaterial> material;  // the ground collider's; null for the default surface
};

// Implemented by a component on the wheel's object that adjusts the wheel on every substep,
// between the ground cast and the tyre forces: the grip of the ground just found, for one.
class WheelGroundListener {
 public:
  virtual ~WheelGroundListener() = default;
  virtual void OnWheelGround(WheelCollider& wheel) = 0;
};

// A raycast wheel on the Rigidbody found in its parents. Every physics substep it casts its
// suspension ray (skipping its own body and triggers), pushes the body along the ground normal
// with the spring, and solves the tyre: forward and sideways impulses that stop the contact
// slipping, limited by grip x load x dt, so they never push past standstill and stay stable at
// any step. All wheels of one body are solved together, in a few passes, so they share the work
// instead of undoing each other's. The wheel spins on its own inertia under motor, brake,
// damping and the tyre's reaction; a brake strong enough holds it locked at 0 rpm (it never
// turns it backwards) and keeps the tyre on its footprint. Whatever the tyre does to the body it
// also does, reversed, to a dynamic body underneath.
//
// The wheel hangs from `center` (its centre at full compression, in the object's local space) and
// travels suspensionDistance down its object's -y axis; it rolls along the object's z axis turned
// by steerAngle about y.
class WheelCollider : public ComponentOf<WheelCollider>, public PhysicsSubstepListener {
 public:
  WheelCollider() = default;
  WheelCollider(const WheelCollider& other);  // copies the settings, not the motion

  float radius = 0.5f;             // m; may change at any time
  float mass = 20.f;               // kg; the wheel's inertia is that of a disc, mass x radius^2 / 2
  float wheelDampingRate = 0.25f;  // N·m per rad/s of spin
  float suspensionDistance = 0.3f;
  float forceAppPointDistance = 0.f;  // m above the tyre's contact where its forces act
  Vector3 center;
  JointSpring suspensionSpring;
  WheelFrictionCurve forwardFriction;
  WheelFrictionCurve sidewaysFriction{0.2f, 1.f, 0.5f, 0.75f, 1.f};

  float motorTorque = 0.f;  // N·m, positive drives forwards
  float brakeTorque = 0.f;  // N·m, always opposes the spin
  float steerAngle = 0.f;   // degrees about the wheel's up axis, positive to the right

  // Signed: positive while rolling forwards.
  float rpm() const;
  bool isGrounded() const { return grounded_; }
  bool GetGroundHit(WheelHit& hit) const;
  // The same without a copy, for code that looks every substep; empty while airborne.
  const WheelHit& groundHit() const { return hit_; }
  // The wheel's centre where the suspension holds it now, turned by steering and spin.
  void GetWorldPose(Vector3& position, Quaternion& rotation) const;
  // 0 fully extended .. 1 fully compressed.
  float compression() const;
  Rigidbody* attachedRigidbody() const;

  template <class T>
    requires std::derived_from<T, Component> && std::derived_from<T, WheelGroundListener>
  void SetGroundListener(T* listener) {
    groundListenerOwner_ = static_cast<Component*>(listener);
    groundListener_ = listener;
  }

  void OnPhysicsSubstep(float dt) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  struct Contact;  // this substep's tyre patch, for the body's tyre solve
  Rigidbody* FindBody();
  // The active wheels on this body, gathered once per fixed step.
  const std::vector<Ref<WheelCollider>>& Group(Rigidbody& body);
  float Inertia() const;
  // The suspension ray, skipping this body and triggers.
  bool Cast(Rigidbody& body, Vector3 from, Vector3 down, float length, RaycastHit& hit);
  // Ground cast, suspension and the ground listener; false while airborne.
  bool Touch(Rigidbody& body, float dt, Contact& contact);
  // Spring and damper as an impulse along the ground normal; returns the load (N).
  float Suspend(Rigidbody& body, const Contact& c, float dt);
  void SpinFree(float dt);
  // Every grounded wheel of one body together, so wheels do not undo each other's work.
  static void SolveTyres(Rigidbody& body, std::vector<Contact>& contacts, float dt);
  void NotifyGround();

  // Simulation state, never copied.
  Ref<Rigidbody> body_;
  QueryFilter filter_;
  unsigned long long filterFor_ = 0;  // the body the filter skips
  Ref<Component> groundListenerOwner_;
  WheelGroundListener* groundListener_ = nullptr;  // part of the owner: valid while it reads non-null
  std::vector<Ref<WheelCollider>> group_;
  float groupAt_ = -1.f;         // fixed time the group was gathered
  unsigned long substeps_ = 0;   // substeps this wheel was called for
  unsigned long solvedAt_ = 0;   // the substep in which another wheel of the body solved this one
  float omega_ = 0.f;            // spin, rad/s
  float spinAngle_ = 0.f;        // degrees, for the pose
  float extension_ = 0.f;        // how far below the compressed position the centre hangs
  float forwardSlip_ = 0.f;      // after the last substep's solve
  float sidewaysSlip_ = 0.f;
  Vector3 anchor_;  // footprint of a tyre held by its brake
  bool anchored_ = false;
  bool grounded_ = false;
  WheelHit hit_;
};

}  // namespace bw
