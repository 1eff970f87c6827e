#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Pose.h"

class btRigidBody;
class btTypedConstraint;

namespace bw {

class Rigidbody;

// Ties the Rigidbody on this object to a connected body, or to the world when there is none.
// The anchor is in this object's local space; the connected anchor in the connected body's
// (world space without one) and, by default, found from where the anchor is when the joint
// first connects. The constraint exists while both bodies are in the simulation.
class Joint : public Component {
 public:
  Joint();
  Joint(const Joint& other);  // copies the settings, not the constraint
  ~Joint() override;

  Rigidbody* connectedBody() const { return connectedBody_.get(); }
  void SetConnectedBody(Rigidbody* body);
  Vector3 anchor() const { return anchor_; }
  void SetAnchor(Vector3 local);
  Vector3 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vector3 anchor);
  bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
  void SetAutoConfigureConnectedAnchor(bool on);
  // Whether the two bodies still collide with each other; off by default.
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool on);
  bool connected() const { return constraint_ != nullptr; }

  // ---- Used by the physics layer. ----
  // Builds the constraint when both bodies are in the simulation; cheap when it exists.
  void Connect();
  void Disconnect();
  bool Uses(const Rigidbody& body) const;
  virtual void PrepareSubstep(float /*dt*/) {}

 protected:
  // Where the joint sits, in each body's Bullet frame (centre of mass, object axes).
  struct Frames {
    btRigidBody& bodyA;
    btRigidBody* bodyB;  // null: the world
    Pose comA;           // world pose of body A's frame
    Pose comB;           // of body B's frame; identity for the world
    Vector3 pivotA;      // in A's frame
    Vector3 pivotB;      // in B's frame, or in the world
  };
  virtual std::unique_ptr<btTypedConstraint> CreateConstraint(const Frames& frames) = 0;
  btTypedConstraint* constraint() const { return constraint_.get(); }
  Rigidbody* body() const { return builtA_.get(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Reconnect();

  Ref<Rigidbody> connectedBody_;
  bool hasConnectedBody_ = false;  // tells "connected to the world" from "the body is gone"
  Vector3 anchor_;
  Vector3 connectedAnchor_;
  bool autoConfigure_ = true;
  bool enableCollision_ = false;

  // Simulation state, never copied.
  bool live_ = false;
  bool connectedAnchorFound_ = false;
  std::unique_ptr<btTypedConstraint> constraint_;
  Ref<Rigidbody> builtA_, builtB_;
};

}  // namespace bw
