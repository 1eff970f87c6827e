#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

namespace bw {

// A Bullet constraint that keeps two pivots at most `maxLength` apart and lets them come as close
// as they like: one row along the line between them whose impulse may only pull. It sits in the
// solver beside the contacts, so a heavy body dragging on it stretches it by no more than the
// solver's drift. Pivots are in each body's centre-of-mass frame; with one body, pivot B is a
// world point.
class RopeConstraint : public btTypedConstraint {
 public:
  RopeConstraint(btRigidBody& a, btRigidBody& b, const btVector3& pivotA, const btVector3& pivotB,
                 btScalar maxLength);
  RopeConstraint(btRigidBody& a, const btVector3& pivotA, const btVector3& worldPoint, btScalar maxLength);

  btScalar maxLength() const { return maxLength_; }
  void setMaxLength(btScalar length) { maxLength_ = length; }
  // The pivots in world space and the distance between them now.
  btVector3 worldPivotA() const;
  btVector3 worldPivotB() const;
  btScalar length() const { return (worldPivotB() - worldPivotA()).length(); }
  // The pull of the last solver step as an impulse, N s; zero while slack.
  btScalar pullImpulse() const { return solved_ ? getAppliedImpulse() : btScalar(0); }

  void getInfo1(btConstraintInfo1* info) override;
  void getInfo2(btConstraintInfo2* info) override;
  // Takes BT_CONSTRAINT_ERP (how much of a stretch is pulled back per step) and BT_CONSTRAINT_CFM.
  void setParam(int num, btScalar value, int axis = -1) override;
  btScalar getParam(int num, int axis = -1) const override;

 private:
  btVector3 pivotA_, pivotB_;
  btScalar maxLength_;
  btScalar erp_ = btScalar(0.8);
  btScalar cfm_ = 0;
  bool solved_ = false;  // the last getInfo1 gave the solver a row
};

}  // namespace bw
