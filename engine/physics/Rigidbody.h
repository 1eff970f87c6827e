#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/ForceAccumulator.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/KinematicMotion.h"
#include "engine/physics/Pose.h"

class btRigidBody;

namespace bw {

class BodyCompound;
class Collider;

// Puts its object under physics: the colliders on it and its children move as one body. Drag
// follows the engine's rule: each step the velocity is multiplied by max(0, 1 - drag * dt).
class Rigidbody : public ComponentOf<Rigidbody> {
 public:
  Rigidbody();
  Rigidbody(const Rigidbody& other);  // copies the settings, not the motion
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  float drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = std::max(0.f, drag); }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag) { angularDrag_ = std::max(0.f, drag); }
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);

  // In the object's local frame. Follows the colliders until set; ResetCenterOfMass goes back.
  Vector3 centerOfMass() const { return centerOfMass_; }
  void SetCenterOfMass(Vector3 local);
  void ResetCenterOfMass();
  Vector3 worldCenterOfMass() const;
  // Diagonal of the inertia tensor about the centre of mass, in the object's axes.
  Vector3 inertiaTensor() const { return inertia_; }

  Vector3 velocity() const;
  void SetVelocity(Vector3 v);
  Vector3 angularVelocity() const;  // radians per second, world axes
  void SetAngularVelocity(Vector3 w);
  Vector3 GetPointVelocity(Vector3 worldPoint) const;

  // The object's pose as physics has it. Setting it teleports the body.
  Vector3 position() const;
  Quaternion rotation() const;
  void SetPosition(Vector3 p);
  void SetRotation(Quaternion q);
  // For kinematic bodies: move there over the next fixed step, pushing what is in the way.
  void MovePosition(Vector3 p);
  void MoveRotation(Quaternion q);

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);

  void WakeUp();
  void Sleep();
  bool IsSleeping() const;
  // True while the body is in the simulation (its object active, the component enabled).
  bool simulated() const { return body_ != nullptr; }

  // ---- Used by the physics layer. ----
  int handle() const { return handle_; }
  btRigidBody* bulletBody() const { return body_.get(); }
  // World pose of Bullet's body frame: the object's rotation, origin at the centre of mass.
  Pose CenterOfMassPose() const;
  void AttachCollider(Collider& collider);
  void DetachCollider(Collider& collider);
  void AttachFollower(Collider& trigger);
  void DetachFollower(Collider& trigger);
  Collider* ColliderAtChild(int childIndex) const;
  void RefreshSurface();
  void ApplyGravity();
  // The fixed step, around Bullet's substeps.
  void SyncWithTransform();
  void BeginSubstep(int index, int count, float dt);
  void ApplyForcesAndDrag(float dt);
  void EndSubstep();
  void EndStep();
  // Linear velocity just before the current substep, for the relative velocity of new contacts.
  Vector3 velocityBeforeSubstep() const { return velocityBeforeSubstep_; }
  // Leaves the simulation; `replaceColliders` hands the colliders to whoever takes them next.
  void Teardown(bool replaceColliders);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Build();
  void RefreshMass();
  void ApplyKind();
  void ShiftCenterOfMass(Vector3 local);
  void CollidersChanged();
  void PlaceBody(const Pose& objectPose);  // a jump: no velocity comes of it
  void WriteTransform();
  void ApplyImpulse(Vector3 impulse, Vector3 worldPoint);
  void Accumulate(Vector3 force, Vector3 torque);
  Pose TransformPose() const;
  Pose ObjectPose() const;  // from Bullet

  float mass_ = 1.f;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  std::optional<Vector3> fixedCenterOfMass_;

  // Simulation state, never copied.
  bool live_ = false;  // between OnEnable and OnDisable
  Vector3 centerOfMass_;
  Vector3 inertia_ = Vector3::one();
  std::unique_ptr<BodyCompound> compound_;
  std::unique_ptr<btRigidBody> body_;
  std::vector<Ref<Collider>> followers_;
  int handle_ = -1;
  Pose lastWritten_;  // the object pose as the Transform read back after our last write
  ForceAccumulator forces_;
  KinematicMotion kinematic_;
  float stepDt_ = 0.f;
  Vector3 velocityBeforeSubstep_;
};

}  // namespace bw
