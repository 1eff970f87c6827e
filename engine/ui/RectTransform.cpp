/*
 * Works out where a UI element lies from its anchors, pivot, sizeDelta and Transform. Sizes come
 * down recursively from the canvas size, while positions come from the Transform, so the anchored
 * position is converted on each call and never stored. Changing the anchors or a parent's size
 * therefore leaves the pivot in place and alters what anchoredPosition returns.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace bw {

RectTransform::~RectTransform() = default;

bool RectTransform::IsRootCanvas() const {
  const Canvas* own = GetComponent<Canvas>();
  return own && Canvas::RootOf(gameObject()) == own;
}

const RectTransform* RectTransform::LayoutParent() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* rt = t->gameObject().GetComponent<RectTransform>()) return rt;
  return nullptr;
}

Vector2 RectTransform::Size(Vector2 canvasSize) const {
  if (IsRootCanvas()) return canvasSize;
  const RectTransform* parent = LayoutParent();
  Vector2 ps = parent ? parent->Size(canvasSize) : canvasSize;
  // With a parent 800 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20, the width is 800 * 0.5
  // + 20 = 420.
  return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Vector2 RectTransform::AnchorReference(Vector2 canvasSize) const {
  const RectTransform* parent = LayoutParent();
  Vector2 ps = parent ? parent->Size(canvasSize) : canvasSize;
  Vector2 pp = parent ? parent->pivot : Vector2{0.5f, 0.5f};
  // The root canvas counts as centred whatever its pivot field says, which matches ToCanvas.
  if (parent && parent->IsRootCanvas()) pp = {0.5f, 0.5f};
  Vector2 lo{-pp.x * ps.x + anchorMin.x * ps.x, -pp.y * ps.y + anchorMin.y * ps.y};
  Vector2 hi{-pp.x * ps.x + anchorMax.x * ps.x, -pp.y * ps.y + anchorMax.y * ps.y};
  // With a centred parent 800 wide and anchors 0 to 1, lo is -400 and hi is 400, so a pivot of
  // 0.25 gives -200.
  return {lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
}

Vector2 RectTransform::anchoredPosition() const {
  Vector2 canvasSize = Canvas::LayoutSizeOf(gameObject());
  const RectTransform* parent = LayoutParent();
  Vector3 local = parent ? parent->transform().InverseTransformPoint(transform().position()) : transform().position();
  Vector2 ref = AnchorReference(canvasSize);
  return {local.x - ref.x, local.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  Vector2 canvasSize = Canvas::LayoutSizeOf(gameObject());
  const RectTransform* parent = LayoutParent();
  Vector2 ref = AnchorReference(canvasSize);
  Vector3 current = parent ? parent->transform().InverseTransformPoint(transform().position()) : transform().position();
  // Depth in the parent's space is kept; only x and y are placed.
  Vector3 local{ref.x + position.x, ref.y + position.y, current.z};
  transform().SetPosition(parent ? parent->transform().TransformPoint(local) : local);
}

Vector2 RectTransform::ToCanvas(Vector3 world, Vector2 canvasSize) const {
  const Canvas* root = Canvas::RootOf(gameObject());
  Vector3 local = root ? root->transform().InverseTransformPoint(world) : world;
  return {local.x + canvasSize.x * 0.5f, local.y + canvasSize.y * 0.5f};
}

Rect RectTransform::ScreenRect(Vector2 canvasSize) const {
  if (IsRootCanvas()) return {0, 0, canvasSize.x, canvasSize.y};
  Vector2 size = Size(canvasSize);
  Vector3 scale = transform().lossyScale();
  if (const Canvas* root = Canvas::RootOf(gameObject())) {
    Vector3 rs = root->transform().lossyScale();
    // Leaves the scale relative to the root canvas, since canvas pixels are measured in its local
    // space. An axis where the root's scale is zero stays undivided.
    scale = {rs.x != 0 ? scale.x / rs.x : scale.x, rs.y != 0 ? scale.y / rs.y : scale.y, scale.z};
  }
  float width = size.x * scale.x, height = size.y * scale.y;
  Vector2 at = ToCanvas(transform().position(), canvasSize);
  return {at.x - pivot.x * width, at.y - pivot.y * height, width, height};
}

Vector2 RectTransform::PivotOnCanvas(Vector2 canvasSize) const {
  return ToCanvas(transform().position(), canvasSize);
}

float RectTransform::TurnOnCanvas() const {
  const Canvas* root = Canvas::RootOf(gameObject());
  if (!root || IsRootCanvas()) return 0.f;
  const Quaternion relative = Quaternion::Inverse(root->transform().rotation()) * transform().rotation();
  // Follows where the element's right axis points: after a quarter turn anticlockwise it is (0,
  // 1), and atan2 gives pi/2.
  const Vector3 right = relative * Vector3::right();
  return std::atan2(right.y, right.x);
}

Rect RectTransform::CanvasRect() const { return ScreenRect(Canvas::LayoutSizeOf(gameObject())); }

}  // namespace bw
