#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace bw {

// An invisible rectangle that catches presses, for gestures on the open screen (dragging the
// view) behind the controls. It follows one pointer at a time: a second finger landing on it
// while the first still holds it is not a new press.
class PointerArea : public ComponentOf<PointerArea, Graphic>, public PointerHandler {
 public:
  ~PointerArea() override;

  Event<> onPointerDown;
  Event<> onPointerUp;

  bool held() const { return pointerId_ >= 0; }
  // Where the pointer holding the area is, in the pixels Input::mousePosition uses; the last
  // place it was once released.
  Vector2 pointerPosition() const { return position_; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

 protected:
  void OnDisable() override;

 private:
  int pointerId_ = -1;
  Vector2 position_;
};

}  // namespace bw
