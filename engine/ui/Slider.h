#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"

namespace bw {

class RectTransform;

// A value in [minValue, maxValue], set by code or by dragging along the slider's rectangle.
class Slider : public ComponentOf<Slider, Selectable>, public PointerHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  ~Slider() override;

  Direction direction = Direction::LeftToRight;
  // Fires only when the stored value actually changes.
  Event<float> onValueChanged;
  // Optional parts that show the value: the handle's anchors sit at the value along the slider,
  // the fill's span from the start to it. Both are children laid out inside the slider.
  Ref<RectTransform> handleRect;
  Ref<RectTransform> fillRect;

  float value() const { return value_; }
  // Works whether or not the slider is interactable: only pointers are locked out.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The value as a fraction of the range; 0 when the range is empty.
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  // Changing the range or the rounding re-constrains the value, notifying if that changed it.
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool on);

  void Start() override { ShowValue(); }
  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;

 private:
  // Clamped into the range (whichever way round min and max are), rounded when whole numbers
  // are asked for; NaN reads as the low end.
  float Constrain(float v) const;
  void Store(float v, bool notify);
  void SetFromPointer(Vector2 position);
  void ShowValue();

  float minValue_ = 0.f;
  float maxValue_ = 1.f;
  bool wholeNumbers_ = false;
  float value_ = 0.f;
};

}  // namespace bw
