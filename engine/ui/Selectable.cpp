/*
 * Lays a tint on the target graphic while the control is enabled, renewing it every frame, and
 * sets it back to white on disabling. ShowState and ClearTint share tinted_, so the graphic reset
 * is the one last tinted.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace bw {

Selectable::~Selectable() = default;

bool Selectable::IsInteractable() const { return interactable && isActiveAndEnabled(); }

void Selectable::OnEnable() { ShowState(); }
void Selectable::LateUpdate() { ShowState(); }
void Selectable::OnDisable() { ClearTint(); }

void Selectable::ShowState() {
  Graphic* target = targetGraphic ? targetGraphic.get() : GetComponent<Graphic>();
  // A target swapped at run time gives its old graphic back untinted.
  if (tinted_.get() != target) {
    ClearTint();
    tinted_ = target;
  }
  if (target) target->SetTint(interactable ? Color::white() : disabledColor);
}

void Selectable::ClearTint() {
  if (Graphic* g = tinted_.get()) g->SetTint(Color::white());
  tinted_ = nullptr;
}

}  // namespace bw
