#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw::game {

// Shows `notice` exactly while the store cannot keep this run's progress (another copy of the
// game has the save, or it cannot be written), so the player is not surprised by lost progress
// on the next start. Sits on an object that stays active; checked every frame, since a save can
// start failing mid-run and work again.
class StoreNotice : public ComponentOf<StoreNotice> {
 public:
  Ref<GameObject> notice;

  void Awake() override;
  void Update() override;

 private:
  void Refresh();
};

}  // namespace bw::game
