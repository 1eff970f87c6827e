#pragma once

#include "engine/core/Math.h"

namespace bw {

class GameObject;
class World;

// Finds the UI element a pointer lands on: among active elements with a RectTransform and a
// raycast-target Graphic or a Selectable, the one drawn last (higher canvas sorting order first,
// then later in hierarchy order).
class UiRaycaster {
 public:
  explicit UiRaycaster(World& world) : world_(world) {}

  // Null when the pointer lands on no element.
  GameObject* TopmostAt(Vector2 position) const;

 private:
  World& world_;
};

}  // namespace bw
