#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bw {

class GameObject;

// The root of a UI hierarchy. Layout happens at the reference resolution; mapping that onto the
// real screen is the CanvasScaler's business.
class Canvas : public ComponentOf<Canvas> {
 public:
  ~Canvas() override;

  // Higher orders are drawn later and so receive pointer presses first.
  int sortingOrder = 0;
  Vector2 referenceResolution{1280, 720};

  // The outermost canvas on the object or its ancestors, or null outside any canvas.
  static Canvas* RootOf(const GameObject& obj);
  // The layout size of the canvas an object belongs to; the default size outside any canvas, so
  // stray UI objects still lay out sensibly.
  static Vector2 LayoutSizeOf(const GameObject& obj);
};

}  // namespace bw
