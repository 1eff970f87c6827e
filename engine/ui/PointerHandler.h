#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace bw {

// One pointer event as a control receives it. Positions are in canvas pixels.
struct PointerEventData {
  int pointerId = 0;  // mouse 0, or a touch finger
  Vector2 position;
  Vector2 delta;  // movement since this pointer's previous event
  Ref<GameObject> pressed;  // the object this pointer went down on
};

// Implemented by components that react to pointers (buttons, sliders, pedals). Not an Object:
// mix it into a Component; the event system finds it on the pressed object.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData& /*data*/) {}
  virtual void OnPointerUp(const PointerEventData& /*data*/) {}
  // Sent after OnPointerUp when the pointer is released over the object it went down on.
  virtual void OnPointerClick(const PointerEventData& /*data*/) {}
  virtual void OnDrag(const PointerEventData& /*data*/) {}
};

}  // namespace bw
