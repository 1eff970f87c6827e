/*
 * Builds a Bullet hinge from an axis in the object's local space and drives its motor.
 * CreateConstraint is reached through Joint::Connect, while PrepareSubstep sets the motor again on
 * every call, so motor changes need no rebuild.
 */
#include "engine/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Rigidbody.h"

namespace bw {

void HingeJoint::SetAxis(Vector3 local) {
  axis_ = local;
  // The axis is fixed into both bodies when the constraint is made.
  if (connected()) {
    Disconnect();
    Connect();
  }
}

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(const Frames& f) {
  Vector3 worldAxis = transform().rotation() * axis_.normalized();
  // A zero axis gives no direction to turn about. Returning null makes Joint::Connect leave the
  // joint unconnected.
  if (worldAxis.sqrMagnitude() == 0.f) return nullptr;
  // Each body needs the same world axis in its own frame: for a body turned 90 degrees about z,
  // world (1,0,0) becomes (0,-1,0).
  btVector3 axisA = ToBullet(Quaternion::Inverse(f.comA.rotation) * worldAxis);
  if (!f.bodyB)
    return std::make_unique<btHingeConstraint>(f.bodyA, ToBullet(f.pivotA), axisA);
  btVector3 axisB = ToBullet(Quaternion::Inverse(f.comB.rotation) * worldAxis);
  return std::make_unique<btHingeConstraint>(f.bodyA, *f.bodyB, ToBullet(f.pivotA), ToBullet(f.pivotB),
                                             axisA, axisB);
}

void HingeJoint::PrepareSubstep(float dt) {
  auto* hinge = static_cast<btHingeConstraint*>(constraint());
  if (!hinge) return;
  // Bullet limits the motor by impulse per step, so the torque limit scales with the substep.
  hinge->enableAngularMotor(useMotor_, motor_.targetVelocity * kDeg2Rad, motor_.force * dt);
  // A sleeping body would not respond to the motor.
  if (useMotor_) body()->WakeUp();
}

float HingeJoint::velocity() const {
  Rigidbody* a = body();
  if (!a) return 0.f;
  Vector3 worldAxis = transform().rotation() * axis_.normalized();
  Vector3 relative = a->angularVelocity() - (connectedBody() ? connectedBody()->angularVelocity() : Vector3{});
  return Vector3::Dot(relative, worldAxis) * kRad2Deg;
}

float HingeJoint::angle() const {
  auto* hinge = static_cast<btHingeConstraint*>(constraint());
  return hinge ? hinge->getHingeAngle() * kRad2Deg : 0.f;
}

}  // namespace bw
