/*
 * Reports the truck's first entry to the level controller as a failure with this zone's caption.
 * The flag is set before the report, so further entries are ignored.
 */
#include "game/flow/FailZone.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/GameEngine.h"
#include "game/flow/StageReport.h"

namespace bw::game {

void FailZone::Awake() {
  if (auto* renderer = GetComponent<MeshRenderer>()) renderer->SetEnabled(false);
}

void FailZone::OnTriggerEnter(Collider& other) {
  if (!IsTruck(other) || once) return;
  once = true;
  if (GameEngine* engine = LevelController(world())) engine->LevelFailed(caption);
}

}  // namespace bw::game
