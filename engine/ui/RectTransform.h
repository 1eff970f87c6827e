#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace bw {

// Where a UI element sits inside its parent's rectangle. Lives beside the Transform; layout
// ignores the Transform's rotation and scale.
class RectTransform : public ComponentOf<RectTransform> {
 public:
  ~RectTransform() override;

  // Anchors are fractions of the parent rectangle; when min and max differ the element stretches.
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  // The point of this rectangle (as fractions of its size) that anchoredPosition places.
  Vector2 pivot{0.5f, 0.5f};
  // Offset of the pivot from the anchor point (the anchors' rectangle, lerped by the pivot).
  Vector2 anchoredPosition;
  // Size beyond the anchors' span: the full size when the anchors meet.
  Vector2 sizeDelta{100, 100};

  // The rectangle in canvas pixels. The root canvas covers (0, 0, canvasSize); everything else is
  // placed in the rectangle of its nearest ancestor with a RectTransform.
  Rect ScreenRect(Vector2 canvasSize) const;
  // ScreenRect at the layout size of the canvas this element belongs to.
  Rect CanvasRect() const;

 private:
  Rect ParentRect(Vector2 canvasSize) const;
};

}  // namespace bw
