#pragma once

#include <string>

#include "engine/core/Math.h"

namespace bw {
class Animator;
class Transform;
class World;
}  // namespace bw

namespace bw::content {

// A seated character as a hierarchy of bones under a root object: hips on the seat, spine, head,
// both arms hanging with the forearms ahead (hands in the lap), both thighs ahead with the shins
// hanging. An Animator on the root is wired to the arms, the right leg and the head, so posing
// can put hands on a wheel and a foot on a pedal. The bones exist headless too (posing runs
// there); boxes to draw them come only when the world is drawn. The root sits at the seat's
// surface under the hips, facing +z.
class HumanoidRig {
 public:
  static constexpr float kUpperArm = 0.28f, kForearm = 0.26f, kThigh = 0.44f, kShin = 0.44f;

  static Animator& Build(World& world, const std::string& name, Transform* parent = nullptr,
                         Color shirt = Color(0.25f, 0.35f, 0.5f));
};

}  // namespace bw::content
