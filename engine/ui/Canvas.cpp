/*
 * Climbs an object's parent chain to find the canvas that sets its layout size.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"

namespace bw {

Canvas::~Canvas() = default;

Canvas* Canvas::RootOf(const GameObject& obj) {
  Canvas* root = nullptr;
  // No early exit: a canvas higher up replaces a nested one.
  for (Transform* t = &obj.transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return root;
}

Vector2 Canvas::LayoutSizeOf(const GameObject& obj) {
  if (const Canvas* root = RootOf(obj)) return root->referenceResolution;
  return Canvas().referenceResolution;
}

}  // namespace bw
