#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace bw {

// Where a UI element sits inside its parent's rectangle. Lives beside the Transform: the pivot
// of the rectangle is the Transform's position, so code that moves a UI object's Transform moves
// what is drawn, and anchoredPosition is that position seen from the anchors. The Transform's
// scale scales the drawn rectangle about the pivot; a turn about the screen's normal turns what is
// drawn about the pivot (layout and pointer hits use the unturned rectangle).
class RectTransform : public ComponentOf<RectTransform> {
 public:
  ~RectTransform() override;

  // Anchors are fractions of the parent rectangle; when min and max differ the element stretches.
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  // The point of this rectangle (as fractions of its size) that anchoredPosition places.
  Vector2 pivot{0.5f, 0.5f};
  // Size beyond the anchors' span: the full size when the anchors meet.
  Vector2 sizeDelta{100, 100};

  // Offset of the pivot from the anchor point (the anchors' rectangle, lerped by the pivot).
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);

  // Unscaled size in canvas units: the anchors' span of the parent plus sizeDelta.
  Vector2 Size(Vector2 canvasSize) const;

  // The rectangle in canvas pixels. The root canvas covers (0, 0, canvasSize); everything else is
  // placed in the rectangle of its nearest ancestor with a RectTransform.
  Rect ScreenRect(Vector2 canvasSize) const;
  // ScreenRect at the layout size of the canvas this element belongs to.
  Rect CanvasRect() const;
  // The pivot in canvas pixels, and the turn about the screen's normal (radians, anticlockwise)
  // relative to the root canvas. The root canvas itself is never turned.
  Vector2 PivotOnCanvas(Vector2 canvasSize) const;
  float TurnOnCanvas() const;

 private:
  const RectTransform* LayoutParent() const;  // nearest ancestor with a RectTransform
  bool IsRootCanvas() const;
  // The anchor point in the layout parent's local space (origin at the parent's pivot).
  Vector2 AnchorReference(Vector2 canvasSize) const;
  // A world point in canvas pixels: the root canvas's pivot is the canvas centre.
  Vector2 ToCanvas(Vector3 world, Vector2 canvasSize) const;
};

}  // namespace bw
