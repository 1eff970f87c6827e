/*
 * Each enabling starts the tally that adds the stage's net earnings to the stored money.
 */
#include "game/flow/FinishTallyOnShow.h"

#include "engine/core/World.h"
#include "game/flow/GameEngine.h"
#include "game/flow/StageReport.h"

namespace bw::game {

void FinishTallyOnShow::OnEnable() {
  if (GameEngine* engine = LevelController(world())) engine->finwaiter();
}

}  // namespace bw::game
