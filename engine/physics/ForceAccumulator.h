#pragma once

#include "engine/core/Math.h"

class btRigidBody;

namespace bw {

// Forces and torques a body collects between steps. Those added during a fixed step's update act
// over the whole step, so they are re-applied on every substep; those added from a substep
// listener act on that substep alone.
class ForceAccumulator {
 public:
  void Add(Vector3 force, Vector3 torque, bool thisSubstepOnly);
  void ApplyTo(btRigidBody& body) const;
  void ClearSubstep();
  void ClearStep();

 private:
  Vector3 stepForce_, stepTorque_;
  Vector3 substepForce_, substepTorque_;
};

}  // namespace bw
