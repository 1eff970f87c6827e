/*
 * Flips the target's own active flag on the frame the key goes down, not while it is held.
 */
#include "game/common/KeyToggle.h"

#include "engine/core/World.h"
#include "engine/platform/Input.h"

namespace bw::game {

void KeyToggle::Update() {
  GameObject* shown = target.get();
  if (shown && world().input().GetKeyDown(key)) shown->SetActive(!shown->activeSelf());
}

}  // namespace bw::game
