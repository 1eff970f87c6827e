/*
 * Turns pointer positions and numbers set by code into one stored value, and shows it by moving
 * the anchors of the handle and fill. A pointer event becomes a fraction of the rectangle, then a
 * value; that path and the setters end in Store, which constrains, saves, redraws and then
 * notifies. Listeners therefore run last, when value_ and the parts already agree.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace bw {

Slider::~Slider() = default;

float Slider::Constrain(float v) const {
  // Min and max may be set either way round, but std::clamp needs its low bound first.
  const float lo = std::min(minValue_, maxValue_);
  const float hi = std::max(minValue_, maxValue_);
  v = std::isnan(v) ? lo : std::clamp(v, lo, hi);
  if (wholeNumbers_) {
    v = std::round(v);
    // Rounding may step past a fractional bound; pull back to the nearest whole number inside.
    if (v > hi) v = std::floor(hi);
    if (v < lo) v = std::ceil(lo);
    // With a range of 0.2 to 0.8, 0.7 rounds to 1, drops to 0, rises to 1 and ends here at 0.2.
    if (v > hi) v = lo;  // no whole number in the range at all
  }
  return v;
}

void Slider::Store(float v, bool notify) {
  const float next = Constrain(v);
  // A listener that sets the same value again stops here, so it cannot loop.
  if (next == value_) return;
  value_ = next;
  ShowValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::ShowValue() {
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const float n = normalizedValue();
  // At 0.25 with RightToLeft, the handle sits at 0.75 and the fill spans 0.75 to 1.
  const float at = reversed ? 1.f - n : n;
  const int axis = vertical ? 1 : 0;
  // Anchors move but the offset from them stays, so the part keeps its place relative to them.
  auto place = [axis](RectTransform& rt, float lo, float hi) {
    const Vector2 offset = rt.anchoredPosition();
    (axis ? rt.anchorMin.y : rt.anchorMin.x) = lo;
    (axis ? rt.anchorMax.y : rt.anchorMax.x) = hi;
    rt.SetAnchoredPosition(offset);
  };
  if (RectTransform* handle = handleRect.get()) place(*handle, at, at);
  if (RectTransform* fill = fillRect.get()) reversed ? place(*fill, at, 1.f) : place(*fill, 0.f, at);
}

void Slider::SetValue(float v) { Store(v, true); }
void Slider::SetValueWithoutNotify(float v) { Store(v, false); }

float Slider::normalizedValue() const { return mathf::InverseLerp(minValue_, maxValue_, value_); }

void Slider::SetNormalizedValue(float n) {
  if (std::isnan(n)) n = 0.f;
  SetValue(mathf::Lerp(minValue_, maxValue_, n));
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  SetValue(value_);
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  SetValue(value_);
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  SetValue(value_);
}

void Slider::OnPointerDown(const PointerEventData& data) { SetFromPointer(data.position); }
void Slider::OnDrag(const PointerEventData& data) { SetFromPointer(data.position); }

void Slider::SetFromPointer(Vector2 position) {
  if (!IsInteractable()) return;
  const RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return;
  const Rect r = rt->CanvasRect();
  // With a rectangle at x 100 and 200 wide, a pointer at 150 gives 0.25, or 0.75 for RightToLeft;
  // a zero width gives 0 instead of dividing by it.
  const float alongX = r.width != 0 ? (position.x - r.x) / r.width : 0.f;
  const float alongY = r.height != 0 ? (position.y - r.y) / r.height : 0.f;
  switch (direction) {
    case Direction::LeftToRight: SetNormalizedValue(alongX); break;
    case Direction::RightToLeft: SetNormalizedValue(1.f - alongX); break;
    case Direction::BottomToTop: SetNormalizedValue(alongY); break;
    case Direction::TopToBottom: SetNormalizedValue(1.f - alongY); break;
  }
}

}  // namespace bw
