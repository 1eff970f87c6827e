/*
 * Keeps a Bullet constraint in line with the joint's settings and the state of its two bodies.
 * Setters store a value and then rebuild through Reconnect, since the constraint is made from
 * fixed frames. Connect does nothing until the joint is live and its bodies are simulated, so it
 * can be called again at any time, and the derived class supplies the constraint itself.
 */
#include "engine/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace bw {

Joint::Joint() = default;

// connectedAnchorFound_ stays false in the copy, so with auto-configure on it finds a connected
// anchor from its own position.
Joint::Joint(const Joint& other)
    : Component(other),
      connectedBody_(other.connectedBody_),
      hasConnectedBody_(other.hasConnectedBody_),
      anchor_(other.anchor_),
      connectedAnchor_(other.connectedAnchor_),
      autoConfigure_(other.autoConfigure_),
      enableCollision_(other.enableCollision_) {}

Joint::~Joint() { Disconnect(); }

void Joint::SetConnectedBody(Rigidbody* body) {
  connectedBody_ = body;
  hasConnectedBody_ = body != nullptr;
  connectedAnchorFound_ = false;
  Reconnect();
}

void Joint::SetAnchor(Vector3 local) {
  anchor_ = local;
  connectedAnchorFound_ = false;
  Reconnect();
}

void Joint::SetConnectedAnchor(Vector3 anchor) {
  connectedAnchor_ = anchor;
  // Otherwise the next Connect could overwrite the anchor given here.
  autoConfigure_ = false;
  Reconnect();
}

void Joint::SetAutoConfigureConnectedAnchor(bool on) {
  autoConfigure_ = on;
  connectedAnchorFound_ = false;
  Reconnect();
}

void Joint::SetEnableCollision(bool on) {
  enableCollision_ = on;
  Reconnect();
}

void Joint::OnEnable() {
  // Must come before Connect, which returns early while the joint is not live.
  live_ = true;
  PhysicsWorld::Of(world()).Register(*this);
  Connect();
}

void Joint::OnDisable() {
  live_ = false;
  Disconnect();
  if (PhysicsWorld* physics = PhysicsWorld::Find(world())) physics->Unregister(*this);
}

void Joint::Reconnect() {
  Disconnect();
  Connect();
}

// Compares the bodies the constraint was built with, which can differ from the connectedBody_
// setting.
bool Joint::Uses(const Rigidbody& body) const { return builtA_.get() == &body || builtB_.get() == &body; }

void Joint::Connect() {
  if (constraint_ || !live_ || !isActiveAndEnabled()) return;
  Rigidbody* a = GetComponent<Rigidbody>();
  Rigidbody* b = connectedBody_.get();
  if (!a || !a->simulated() || a == b) return;
  // A connected body that is gone must not turn the joint into one tied to the world.
  if (hasConnectedBody_ && (!b || !b->simulated())) return;

  Vector3 worldAnchor = transform().TransformPoint(anchor_);
  // Found once and kept, so a reconnect after the bodies drift restores the first anchor. An
  // anchor at world (2,0,0) with an unrotated, unscaled body B at (5,0,0) gives (-3,0,0).
  if (autoConfigure_ && !connectedAnchorFound_) {
    connectedAnchor_ = b ? b->transform().InverseTransformPoint(worldAnchor) : worldAnchor;
    connectedAnchorFound_ = true;
  }
  Vector3 worldConnected = b ? b->transform().TransformPoint(connectedAnchor_) : connectedAnchor_;
  Pose comA = a->CenterOfMassPose();
  Pose comB = b ? b->CenterOfMassPose() : Pose{};
  Frames frames{*a->bulletBody(), b ? b->bulletBody() : nullptr, comA, comB,
                comA.Inverse() * worldAnchor, comB.Inverse() * worldConnected};
  constraint_ = CreateConstraint(frames);
  if (!constraint_) return;
  builtA_ = a;
  builtB_ = b;
  // Bullet's flag disables collision between the linked bodies, hence the negation.
  PhysicsWorld::Of(world()).dynamics().addConstraint(constraint_.get(), !enableCollision_);
  a->WakeUp();
  if (b) b->WakeUp();
}

void Joint::Disconnect() {
  if (!constraint_) return;
  // Bullet holds a plain pointer, so the constraint leaves its world before it is destroyed.
  if (PhysicsWorld* physics = PhysicsWorld::Find(world())) physics->dynamics().removeConstraint(constraint_.get());
  constraint_.reset();
  builtA_ = nullptr;
  builtB_ = nullptr;
}

}  // namespace bw
