#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw {

class SmoothFollow;

// Mixed into a component beside a SmoothFollow that corrects where it puts the camera (a probe
// keeping the view out of walls): called right after every placing, so it never works on a
// stale pose whatever order the object's components run in.
class FollowAdjuster {
 public:
  virtual ~FollowAdjuster() = default;
  virtual void AfterFollow(SmoothFollow& follow) = 0;
};

// The classic smooth chase camera. After each frame's animation it eases its own yaw towards the
// target's and its height towards the target's plus `height`, sits `distance` behind the target
// along that eased yaw on the ground plane, and looks at the target. It reads its current yaw and
// height from its own transform, so a camera handed over from another view swings in from where
// it is. The first frame it has a target it goes straight to its place, so a scene does not open
// with the camera flying in from wherever it was authored.
class SmoothFollow : public ComponentOf<SmoothFollow> {
 public:
  Ref<Transform> target;
  // When set, the target is the active object of this name found at start: a point inside a
  // prefab copy that the scene's paths cannot name.
  std::string targetName;
  float distance = 10.f;
  float height = 5.f;
  float rotationDamping = 3.f;  // per second
  float heightDamping = 2.f;    // per second
  bool snapAtStart = true;

  // Straight to the place the easing heads for, looking at the target.
  void Snap();
  // For an adjuster that moves the camera off the eased path (pulling it in front of a wall): the
  // camera goes to `position` with the rotation it has, and the next frame eases on from where
  // the path was, not from there, so a pulled-in view does not sag.
  void ShowAt(Vector3 position);
  // Where this frame's easing put the camera, before any ShowAt.
  Vector3 pathPosition() const { return path_; }

  void Start() override;
  void LateUpdate() override;

 private:
  // Places the camera behind the target at this yaw and height, then lets adjusters correct it.
  void Place(const Transform& t, float yaw, float y);
  void RunAdjusters();
  bool placed_ = false;  // a copy of a camera already in place carries on easing
  Vector3 path_;
  float pathYaw_ = 0.f;
  std::uint64_t shownStamp_ = 0;  // the transform's stamp when this follower last moved it
  std::vector<Ref<Component>> components_;  // scratch for RunAdjusters
};

}  // namespace bw
