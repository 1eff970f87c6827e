#pragma once

namespace bw {

// Called before every physics substep, after kinematic bodies moved and before forces are
// applied: the place for forces that must follow the body within a fixed step (tyre forces).
// Forces added here act on that substep only.
class PhysicsSubstepListener {
 public:
  virtual ~PhysicsSubstepListener() = default;
  virtual void OnPhysicsSubstep(float dt) = 0;
};

}  // namespace bw
