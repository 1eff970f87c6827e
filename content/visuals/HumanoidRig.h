#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace bw {
class Animator;
class GameObject;
class Material;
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
  // In the head bone's space: level with the eyes, just in front of the face, so a view from
  // there turns with the head and never shows its inside.
  static constexpr Vector3 kEyes{0.f, 0.15f, 0.13f};

  static constexpr Color kShirt{0.25f, 0.35f, 0.5f};
  static constexpr Color kTrousers{0.18f, 0.17f, 0.15f};
  static constexpr Color kSkin{0.85f, 0.65f, 0.5f};

  // What the bones' boxes are drawn with; with no materials at all they get no boxes.
  struct Clothes {
    std::shared_ptr<Material> shirt, trousers, skin;
    bool drawn() const { return shirt && trousers && skin; }
  };

  static Animator& Build(World& world, const std::string& name, Transform* parent = nullptr, Color shirt = kShirt);
  // The bones under an existing root, wired to its Animator (added unless it has one).
  static Animator& BuildOn(GameObject& root, const Clothes& clothes);
};

}  // namespace bw::content
