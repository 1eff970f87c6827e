/*
 * One coroutine carries the chip from hanging to falling to destroyed, after Start has drawn how
 * long it hangs.
 */
#include "game/logging/ChipScript.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace bw::game {

void ChipScript::Start() {
  waitTimer = static_cast<float>(world().random().Range(kFirstSecond, kPastLastSecond));
  StartCoroutine(HangThenFall());
}

Routine ChipScript::HangThenFall() {
  co_await WaitSeconds{waitTimer};
  // Detached before it gets a body, so it no longer moves with its former parent.
  transform().SetParent(nullptr, true);
  gameObject().GetOrAddComponent<Rigidbody>();
  co_await WaitSeconds{kFallSeconds};
  world().Destroy(gameObject());
}

}  // namespace bw::game
