#pragma once

#include "engine/core/Component.h"

namespace bw::game {

// A standing tree the truck can knock loose: the first time the truck enters its trigger volume,
// the tree is swapped for a physics tree, as the crane's hook swaps the trees it takes.
class TreeDetector : public ComponentOf<TreeDetector> {
 public:
  bool Once = false;  // the swap is done

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace bw::game
