#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace bw {

RectTransform::~RectTransform() = default;

Rect RectTransform::ScreenRect(Vector2 canvasSize) const {
  const Canvas* own = GetComponent<Canvas>();
  if (own && Canvas::RootOf(gameObject()) == own) return {0, 0, canvasSize.x, canvasSize.y};

  const Rect parent = ParentRect(canvasSize);
  const Vector2 lo{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
  const Vector2 hi{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
  const float width = hi.x - lo.x + sizeDelta.x;
  const float height = hi.y - lo.y + sizeDelta.y;
  const Vector2 anchorPoint{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
  const Vector2 pivotAt = anchorPoint + anchoredPosition;
  return {pivotAt.x - pivot.x * width, pivotAt.y - pivot.y * height, width, height};
}

Rect RectTransform::CanvasRect() const { return ScreenRect(Canvas::LayoutSizeOf(gameObject())); }

Rect RectTransform::ParentRect(Vector2 canvasSize) const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* rt = t->gameObject().GetComponent<RectTransform>()) return rt->ScreenRect(canvasSize);
  return {0, 0, canvasSize.x, canvasSize.y};
}

}  // namespace bw
