/*
 * Compares the store's state with the notice each frame, from Awake on, and switches the notice
 * only when the two differ.
 */
#include "game/flow/StoreNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Store.h"

namespace bw::game {

void StoreNotice::Awake() { Refresh(); }

void StoreNotice::Update() { Refresh(); }

void StoreNotice::Refresh() {
  if (!notice) return;
  const bool shown = !world().store().KeepsChanges();
  if (notice->activeSelf() != shown) notice->SetActive(shown);
}

}  // namespace bw::game
