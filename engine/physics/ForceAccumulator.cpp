/*
 * Sums what callers add into two pairs, one for the fixed step and one for a single substep, and
 * hands their total to the body. ApplyTo clears nothing, so the step pair acts again on each call
 * until ClearStep.
 */
#include "engine/physics/ForceAccumulator.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/BulletConvert.h"

namespace bw {

void ForceAccumulator::Add(Vector3 force, Vector3 torque, bool thisSubstepOnly) {
  if (thisSubstepOnly) {
    substepForce_ += force;
    substepTorque_ += torque;
  } else {
    stepForce_ += force;
    stepTorque_ += torque;
  }
}

void ForceAccumulator::ApplyTo(btRigidBody& body) const {
  // Bullet clears its own accumulators after every call to step it.
  body.applyCentralForce(ToBullet(stepForce_ + substepForce_));
  body.applyTorque(ToBullet(stepTorque_ + substepTorque_));
}

void ForceAccumulator::ClearSubstep() { substepForce_ = substepTorque_ = Vector3{}; }

// The substep pair goes too, so nothing added for one substep reaches the next step.
void ForceAccumulator::ClearStep() {
  ClearSubstep();
  stepForce_ = stepTorque_ = Vector3{};
}

}  // namespace bw
