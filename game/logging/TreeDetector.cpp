#include "game/logging/TreeDetector.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/SceneError.h"
#include "game/common/SceneNames.h"
#include "game/logging/TreeChanger.h"

namespace bw::game {

void TreeDetector::OnTriggerEnter(Collider& other) {
  // Several of the truck's colliders may touch in one step; the old tree lives until the frame
  // ends, so only the first touch swaps it.
  if (Once || !other.gameObject().CompareTag(tags::kPlayer)) return;
  Once = true;
  GameObject* canvas = world().Find(names::kCanvas);
  TreeChanger* changer = canvas ? canvas->GetComponent<TreeChanger>() : nullptr;
  if (!changer) {
    SceneWarning(*this, "no TreeChanger on \"Canvas\"; the tree stays standing");
    return;
  }
  changer->ChangeTree(gameObject());
}

}  // namespace bw::game
