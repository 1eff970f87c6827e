#include "engine/physics/RopeJoint.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RopeConstraint.h"
#include "engine/physics/Rigidbody.h"

namespace bw {

RopeJoint::RopeJoint() {
  // A rope's ends are apart: finding the connected anchor where this one is would make it zero long.
  SetAutoConfigureConnectedAnchor(false);
  // Nor does a cable keep what hangs on it from knocking into what holds it.
  SetEnableCollision(true);
}

RopeJoint::RopeJoint(const RopeJoint& other)
    : ComponentOf(other), maxLength_(other.maxLength_) {}

RopeConstraint* RopeJoint::rope() const { return static_cast<RopeConstraint*>(constraint()); }

float RopeJoint::maxLength() const { return maxLength_ >= 0.f ? maxLength_ : length(); }

void RopeJoint::SetMaxLength(float metres) {
  if (!std::isfinite(metres)) {
    world().log().Error("RopeJoint on " + gameObject().name + ": maxLength must be a number, got " +
                        std::to_string(metres));
    return;
  }
  maxLength_ = std::max(metres, 0.f);
  RopeConstraint* r = rope();
  if (!r) return;
  const float current = static_cast<float>(r->maxLength());
  if (maxLength_ >= current) {
    r->setMaxLength(maxLength_);
    windPerSubstep_ = 0.f;
    return;
  }
  const PhysicsWorld& physics = PhysicsWorld::Of(world());
  if (inHook_ || physics.inSubstepListeners()) {
    r->setMaxLength(maxLength_);
  } else {
    // Shortened between steps (once a frame, say): wound in over the next step's substeps. All
    // at once, the solver would snap the ends together and send them flying past the length.
    windPerSubstep_ = (current - maxLength_) / static_cast<float>(physics.substeps());
  }
  // Sleeping bodies would not notice the rope pulling in.
  body()->WakeUp();
  if (Rigidbody* other = connectedBody()) other->WakeUp();
}

Vector3 RopeJoint::anchorPosition() const {
  if (RopeConstraint* r = rope()) return FromBullet(r->worldPivotA());
  return transform().TransformPoint(anchor());
}

Vector3 RopeJoint::connectedAnchorPosition() const {
  if (RopeConstraint* r = rope()) return FromBullet(r->worldPivotB());
  Rigidbody* b = connectedBody();
  return b ? b->transform().TransformPoint(connectedAnchor()) : connectedAnchor();
}

float RopeJoint::length() const { return Vector3::Distance(anchorPosition(), connectedAnchorPosition()); }

float RopeJoint::tension() const {
  RopeConstraint* r = rope();
  return r && lastSubstep_ > 0.f ? static_cast<float>(r->pullImpulse()) / lastSubstep_ : 0.f;
}

void RopeJoint::PrepareSubstep(float dt) {
  lastSubstep_ = dt;
  // The rope's own length is settled on its first step, once its ends have been set up.
  if (maxLength_ < 0.f && rope()) maxLength_ = static_cast<float>(rope()->maxLength());
  if (hook_) {
    SubstepHook hook = hook_;  // the hook may replace itself
    inHook_ = true;
    hook(*this, dt);
    inHook_ = false;
  }
  if (RopeConstraint* r = rope(); r && r->maxLength() > maxLength_)
    r->setMaxLength(windPerSubstep_ > 0.f
                        ? std::max(maxLength_, static_cast<float>(r->maxLength()) - windPerSubstep_)
                        : maxLength_);
}

std::unique_ptr<btTypedConstraint> RopeJoint::CreateConstraint(const Frames& f) {
  const Vector3 worldA = f.comA * f.pivotA;
  const Vector3 worldB = f.bodyB ? f.comB * f.pivotB : f.pivotB;
  const float length = maxLength_ >= 0.f ? maxLength_ : Vector3::Distance(worldA, worldB);
  if (f.bodyB)
    return std::make_unique<RopeConstraint>(f.bodyA, *f.bodyB, ToBullet(f.pivotA), ToBullet(f.pivotB), length);
  return std::make_unique<RopeConstraint>(f.bodyA, ToBullet(f.pivotA), ToBullet(f.pivotB), length);
}

}  // namespace bw
