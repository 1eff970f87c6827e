#pragma once

#include "engine/physics/Joint.h"

namespace bw {

struct JointMotor {
  float targetVelocity = 0.f;  // degrees per second about the axis
  float force = 0.f;           // the most torque the motor gives, newton-metres
};

// Lets the body turn about one axis through the anchor, optionally driven by a motor.
class HingeJoint : public ComponentOf<HingeJoint, Joint> {
 public:
  Vector3 axis() const { return axis_; }
  void SetAxis(Vector3 local);  // in this object's local space
  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool on) { useMotor_ = on; }
  JointMotor motor() const { return motor_; }
  void SetMotor(JointMotor motor) { motor_ = motor; }

  // Angular speed of this body relative to the connected one about the axis, degrees per second.
  float velocity() const;
  // Hinge angle in degrees since the joint connected.
  float angle() const;

  void PrepareSubstep(float dt) override;

 protected:
  std::unique_ptr<btTypedConstraint> CreateConstraint(const Frames& frames) override;

 private:
  Vector3 axis_ = Vector3::right();
  bool useMotor_ = false;
  JointMotor motor_;
};

}  // namespace bw
