#include "engine/ui/PointerArea.h"

namespace bw {

PointerArea::~PointerArea() = default;

void PointerArea::OnPointerDown(const PointerEventData& data) {
  if (held()) return;
  pointerId_ = data.pointerId;
  position_ = data.position;
  onPointerDown.Invoke();
}

void PointerArea::OnDrag(const PointerEventData& data) {
  if (data.pointerId == pointerId_) position_ = data.position;
}

void PointerArea::OnPointerUp(const PointerEventData& data) {
  if (data.pointerId != pointerId_) return;
  position_ = data.position;
  pointerId_ = -1;
  onPointerUp.Invoke();
}

// Hidden mid-drag (a menu opening over the driving screen): the release will never reach it, so
// whoever listens hears it now.
void PointerArea::OnDisable() {
  if (!held()) return;
  pointerId_ = -1;
  onPointerUp.Invoke();
}

}  // namespace bw
