#pragma once

#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace bw::game {

// The clods one wheel has thrown that are still in the scene, oldest first. A wheel spinning in
// mud makes a clod on most physics steps, and the ones stuck to the tyre or left on the ground
// would otherwise pile up for as long as it spins; the pile lets the oldest go to make room.
// A copy of a wheel starts with an empty pile: the clods belong to the wheel that threw them.
class ClodPile {
 public:
  ClodPile() = default;
  ClodPile(const ClodPile&) {}
  ClodPile& operator=(const ClodPile&) { return *this; }

  // Destroys the oldest clods until one more fits under `limit`; false when none may be added
  // at all (a limit below 1, which clears the pile).
  bool MakeRoom(int limit);
  void Add(GameObject& clod) { clods_.emplace_back(&clod); }
  // Clods still in the scene, not counting ones destroyed elsewhere (with the wheel's model).
  int count();

 private:
  void DropGone();

  std::deque<Ref<GameObject>> clods_;
};

}  // namespace bw::game
