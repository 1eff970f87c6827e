#include "engine/physics/RopeConstraint.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace bw {

namespace {
// Below this the direction of pull is undefined; a rope wound in to nothing holds nothing.
constexpr btScalar kShortest = btScalar(1e-4);
}  // namespace

RopeConstraint::RopeConstraint(btRigidBody& a, btRigidBody& b, const btVector3& pivotA, const btVector3& pivotB,
                               btScalar maxLength)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, a, b), pivotA_(pivotA), pivotB_(pivotB), maxLength_(maxLength) {
  enableFeedback(true);
}

RopeConstraint::RopeConstraint(btRigidBody& a, const btVector3& pivotA, const btVector3& worldPoint,
                               btScalar maxLength)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, a), pivotA_(pivotA), pivotB_(worldPoint), maxLength_(maxLength) {
  enableFeedback(true);
}

btVector3 RopeConstraint::worldPivotA() const { return m_rbA.getCenterOfMassTransform() * pivotA_; }

btVector3 RopeConstraint::worldPivotB() const { return m_rbB.getCenterOfMassTransform() * pivotB_; }

void RopeConstraint::getInfo1(btConstraintInfo1* info) {
  solved_ = length() > kShortest;
  info->m_numConstraintRows = solved_ ? 1 : 0;
  info->nub = 0;  // the row is bounded below
}

void RopeConstraint::getInfo2(btConstraintInfo2* info) {
  const btVector3 a = worldPivotA(), b = worldPivotB();
  const btVector3 d = b - a;
  const btScalar dist = d.length();
  if (dist <= kShortest) return;
  const btVector3 n = d / dist;
  const btVector3 ra = a - m_rbA.getCenterOfMassPosition();
  const btVector3 rb = b - m_rbB.getCenterOfMassPosition();

  // The row's velocity is how fast A closes on B along the rope; a positive impulse pulls them
  // together and a negative one would push, which a rope cannot.
  for (int k = 0; k < 3; ++k) {
    info->m_J1linearAxis[k] = n[k];
    info->m_J1angularAxis[k] = ra.cross(n)[k];
  }
  if (info->m_J2linearAxis) {
    const btVector3 angularB = -rb.cross(n);
    for (int k = 0; k < 3; ++k) {
      info->m_J2linearAxis[k] = -n[k];
      info->m_J2angularAxis[k] = angularB[k];
    }
  }
  const btScalar stretch = dist - maxLength_;
  // Stretched: pull back part of it per step. Slack: allow closing the gap within this step and
  // no more, so a fast body comes to the end of the rope without overshooting it first.
  info->m_constraintError[0] = stretch > 0 ? info->fps * erp_ * stretch : info->fps * stretch;
  info->m_lowerLimit[0] = 0;
  info->m_upperLimit[0] = SIMD_INFINITY;
  if (cfm_ != 0) info->cfm[0] = cfm_;
}

void RopeConstraint::setParam(int num, btScalar value, int /*axis*/) {
  if (num == BT_CONSTRAINT_ERP || num == BT_CONSTRAINT_STOP_ERP) erp_ = value;
  if (num == BT_CONSTRAINT_CFM || num == BT_CONSTRAINT_STOP_CFM) cfm_ = value;
}

btScalar RopeConstraint::getParam(int num, int /*axis*/) const {
  if (num == BT_CONSTRAINT_CFM || num == BT_CONSTRAINT_STOP_CFM) return cfm_;
  return erp_;
}

}  // namespace bw
