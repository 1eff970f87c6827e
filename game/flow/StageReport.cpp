/*
 * Shared lookups for stage code: a tag test on the collider's own object, with no walk up to its
 * parents, and the GameEngine on the canvas.
 */
#include "game/flow/StageReport.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/OnCanvas.h"
#include "game/common/SceneNames.h"
#include "game/flow/GameEngine.h"

namespace bw::game {

bool IsTruck(const Collider& entering) { return entering.gameObject().CompareTag(tags::kPlayer); }

GameEngine* LevelController(World& world) { return OnCanvas<GameEngine>(world); }

}  // namespace bw::game
