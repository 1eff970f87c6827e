#include "game/terrain/ClodPile.h"

#include <algorithm>

#include "engine/core/World.h"

namespace bw::game {

void ClodPile::DropGone() {
  clods_.erase(std::remove_if(clods_.begin(), clods_.end(), [](const Ref<GameObject>& c) { return !c; }),
               clods_.end());
}

int ClodPile::count() {
  DropGone();
  return static_cast<int>(clods_.size());
}

bool ClodPile::MakeRoom(int limit) {
  DropGone();
  // A limit lowered since the last clod trims the pile down to it too.
  const size_t keep = static_cast<size_t>(std::max(limit - 1, 0));
  while (clods_.size() > keep) {
    // Destroying waits for the end of the frame; the clod leaves the pile now, so the steps
    // left in this frame count it as gone.
    if (GameObject* oldest = clods_.front().get()) oldest->world().Destroy(*oldest);
    clods_.pop_front();
  }
  return limit >= 1;
}

}  // namespace bw::game
