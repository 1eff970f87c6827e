/*
 * Lays inverse kinematics over a captured pose. Enabling the component enters it in the world's
 * AnimatorSystem, whose pass calls Animate; Start captures the pose unless one is already held.
 * goals_ and lookAt_ carry requests from the components' callbacks to the solvers, so the steps
 * within Animate must keep their order.
 */
#include "engine/render/Animator.h"

#include <vector>

#include "engine/core/ComponentPass.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/AnimatorSystem.h"
#include "engine/render/HeadLookAt.h"
#include "engine/render/TwoBoneIK.h"

namespace bw {

// Elbows drop and swing out behind the hand, the knee rises ahead of the foot.
const std::array<Animator::Limb, 3> Animator::kLimbs = {{
    {AvatarIKGoal::RightHand, &Animator::rightUpperArm, &Animator::rightForearm, &Animator::rightHand, {0.5f, -1.f, -0.5f}},
    {AvatarIKGoal::LeftHand, &Animator::leftUpperArm, &Animator::leftForearm, &Animator::leftHand, {-0.5f, -1.f, -0.5f}},
    {AvatarIKGoal::RightFoot, &Animator::rightThigh, &Animator::rightShin, &Animator::rightFoot, {0.f, 0.3f, 1.f}},
}};

void Animator::CaptureRestPose() {
  rest_.Capture({rightUpperArm, rightForearm, rightHand, leftUpperArm, leftForearm, leftHand, rightThigh, rightShin,
                 rightFoot, head});
}

void Animator::OnEnable() { AnimatorSystem::Of(world()).Add(*this); }

void Animator::OnDisable() { AnimatorSystem::Of(world()).Remove(*this); }

void Animator::Start() {
  if (!rest_.captured()) CaptureRestPose();
}

void Animator::Animate() {
  // Comes first because ClearGoals reads the bones' positions and Solve blends from them. Without
  // it each frame would start from the last frame's result.
  rest_.Restore();
  ClearGoals();
  CallIKPass();
  for (const Limb& limb : kLimbs) Solve(limb);
  if (Transform* h = head.get()) HeadLookAt::Turn(*h, lookAt_.position, lookAt_.weight);
}

void Animator::ClearGoals() {
  // An unset goal sits where its bone already is, so a weight without a position stays put.
  for (const Limb& limb : kLimbs) {
    Goal& g = Slot(limb.goal);
    g = Goal{};
    if (Transform* end = (this->*limb.end).get()) {
      g.position = end->position();
      g.rotation = end->rotation();
    }
  }
  lookAt_ = LookAt{};
  // The point lies one unit ahead of the head, so a weight set without a position asks it to look
  // where it already faces.
  if (Transform* h = head.get()) lookAt_.position = h->position() + h->forward();
}

void Animator::CallIKPass() {
  ForEachComponentOf(gameObject(), receivers_, [](Component& c) {
    if (c.started() && c.isActiveAndEnabled()) c.OnAnimatorIK(0);
  });
}

void Animator::Solve(const Limb& limb) {
  Transform* root = (this->*limb.root).get();
  Transform* middle = (this->*limb.middle).get();
  Transform* end = (this->*limb.end).get();
  if (!root || !middle || !end) return;
  const Goal& g = Slot(limb.goal);
  if (g.positionWeight > 0.f) {
    // The weight moves the target, not the joint angles: with the hand at x = 0, a goal at x = 2
    // and weight 0.25, the limb reaches for x = 0.5.
    const Vector3 target = Vector3::Lerp(end->position(), g.position, g.positionWeight);
    TwoBoneIK::Solve(*root, *middle, *end, target, BendHint(*root, *middle, *end, limb.bend));
  }
  // Reads the end bone's rotation after the reach, so the blend starts from what that left.
  if (g.rotationWeight > 0.f) end->SetRotation(Quaternion::Slerp(end->rotation(), g.rotation, g.rotationWeight));
}

// Returns the part of root-to-middle that is perpendicular to root-to-end, in world space and not
// normalized. With the root at the origin, the middle at (0, -1, 0.1) and the end at (0, -2, 0),
// that is (0, 0, 0.1).
Vector3 Animator::BendHint(const Transform& root, const Transform& middle, const Transform& end,
                           Vector3 fallback) const {
  const Vector3 a = root.position();
  const Vector3 axis = (end.position() - a).normalized();
  const Vector3 toMiddle = middle.position() - a;
  const Vector3 off = toMiddle - axis * Vector3::Dot(toMiddle, axis);
  // The threshold scales with the upper bone's length, so rigs of different sizes count as
  // straight at the same angle.
  if (off.magnitude() > 1e-3f * toMiddle.magnitude()) return off;
  return transform().TransformDirection(fallback);
}

}  // namespace bw
