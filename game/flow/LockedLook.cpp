/*
 * Polls the control on its own object in LateUpdate and restyles to match; Start keeps the
 * caption's colour so unlocking can bring it back.
 */
#include "game/flow/LockedLook.h"

#include "engine/ui/Selectable.h"
#include "game/common/Visibility.h"

namespace bw::game {

void LockedLook::Start() {
  if (caption) openColor_ = caption->color;
}

void LockedLook::LateUpdate() {
  const Selectable* control = GetComponent<Selectable>();
  const bool locked = control && !control->interactable;
  if (mark && mark->activeSelf() != locked) Show(mark, locked);
  if (caption) caption->color = locked ? lockedColor : openColor_;
}

}  // namespace bw::game
