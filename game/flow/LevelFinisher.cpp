/*
 * The latch is set before the engine is looked up, so a second contact cannot finish the stage
 * twice.
 */
#include "game/flow/LevelFinisher.h"

#include "engine/physics/Collider.h"
#include "game/flow/GameEngine.h"
#include "game/flow/StageReport.h"

namespace bw::game {

void LevelFinisher::OnTriggerEnter(Collider& other) {
  if (!IsTruck(other) || once) return;
  once = true;
  if (GameEngine* engine = LevelController(world())) engine->FinishStage();
}

}  // namespace bw::game
