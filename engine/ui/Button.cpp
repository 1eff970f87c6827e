/*
 * Turns pointer input and direct presses into the button's events, checking IsInteractable before
 * each one fires.
 */
#include "engine/ui/Button.h"

namespace bw {

Button::~Button() = default;

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData& /*data*/) {
  if (IsInteractable()) onPointerDown.Invoke();
}

void Button::OnPointerClick(const PointerEventData& /*data*/) { Press(); }

}  // namespace bw
