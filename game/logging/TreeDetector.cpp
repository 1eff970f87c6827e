#include "game/logging/TreeDetector.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/SceneError.h"
#include "game/common/OnCanvas.h"
#include "game/flow/StageReport.h"
#include "game/logging/TreeChanger.h"

namespace bw::game {

void TreeDetector::OnTriggerEnter(Collider& other) {
  // Several of the truck's colliders may touch in one step; the old tree lives until the frame
  // ends, so only the first touch swaps it.
  if (Once || !IsTruck(other)) return;
  Once = true;
  TreeChanger* changer = OnCanvas<TreeChanger>(world());
  if (!changer) {
    SceneWarning(*this, "no TreeChanger on \"Canvas\"; the tree stays standing");
    return;
  }
  changer->ChangeTree(gameObject());
}

}  // namespace bw::game
