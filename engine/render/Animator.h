#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/RestPose.h"

namespace bw {

// The limb ends a character's IK pass can pin.
enum class AvatarIKGoal { RightHand, LeftHand, RightFoot };

// Poses a character's rig of transforms each frame. The animation system puts the rig back in
// its rest pose (as it was at Start), clears the goals, lets the object's components set goals in
// OnAnimatorIK, then solves: each limb with a position weight reaches for its goal (two-bone IK,
// the elbow or knee bending the way it bends at rest), the end bone turns towards the goal
// rotation by the rotation weight, and the head turns to the look-at position by its weight.
// Goals last one frame; nothing accumulates between frames.
class Animator : public ComponentOf<Animator> {
 public:
  // The rig (scene data). A limb missing any of its three bones skips its goal.
  Ref<Transform> rightUpperArm, rightForearm, rightHand;
  Ref<Transform> leftUpperArm, leftForearm, leftHand;
  Ref<Transform> rightThigh, rightShin, rightFoot;
  Ref<Transform> head;

  // Goals, in world space; weights are clamped to 0..1.
  void SetIKPosition(AvatarIKGoal goal, Vector3 position) { Slot(goal).position = position; }
  void SetIKRotation(AvatarIKGoal goal, Quaternion rotation) { Slot(goal).rotation = rotation; }
  void SetIKPositionWeight(AvatarIKGoal goal, float weight) { Slot(goal).positionWeight = mathf::Clamp01(weight); }
  void SetIKRotationWeight(AvatarIKGoal goal, float weight) { Slot(goal).rotationWeight = mathf::Clamp01(weight); }
  void SetLookAtPosition(Vector3 position) { lookAt_.position = position; }
  void SetLookAtWeight(float weight) { lookAt_.weight = mathf::Clamp01(weight); }

  Vector3 GetIKPosition(AvatarIKGoal goal) const { return Slot(goal).position; }
  Quaternion GetIKRotation(AvatarIKGoal goal) const { return Slot(goal).rotation; }
  float GetIKPositionWeight(AvatarIKGoal goal) const { return Slot(goal).positionWeight; }
  float GetIKRotationWeight(AvatarIKGoal goal) const { return Slot(goal).rotationWeight; }
  Vector3 GetLookAtPosition() const { return lookAt_.position; }
  float GetLookAtWeight() const { return lookAt_.weight; }

  // Takes the rig's current local pose as the one every frame starts from. Start does it once;
  // a copy keeps its original's.
  void CaptureRestPose();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // One frame's posing; the animation system calls it between Update and LateUpdate.
  void Animate();

 private:
  struct Goal {
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0.f, rotationWeight = 0.f;
  };
  struct LookAt {
    Vector3 position;
    float weight = 0.f;
  };
  struct Limb {
    AvatarIKGoal goal;
    Ref<Transform> Animator::*root;
    Ref<Transform> Animator::*middle;
    Ref<Transform> Animator::*end;
    Vector3 bend;  // where the joint bends when the rest pose is straight, in the character's space
  };
  static const std::array<Limb, 3> kLimbs;

  Goal& Slot(AvatarIKGoal goal) { return goals_[static_cast<size_t>(goal)]; }
  const Goal& Slot(AvatarIKGoal goal) const { return goals_[static_cast<size_t>(goal)]; }
  void ClearGoals();
  void CallIKPass();
  void Solve(const Limb& limb);
  Vector3 BendHint(const Transform& root, const Transform& middle, const Transform& end, Vector3 fallback) const;

  std::array<Goal, 3> goals_;
  LookAt lookAt_;
  RestPose rest_;
  std::vector<Ref<Component>> receivers_;  // scratch for CallIKPass
};

}  // namespace bw
