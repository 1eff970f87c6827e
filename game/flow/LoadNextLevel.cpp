/*
 * Asks for the main menu scene as soon as its component starts.
 */
#include "game/flow/LoadNextLevel.h"

#include "engine/core/World.h"
#include "game/common/SceneNames.h"

namespace bw::game {

void LoadNextLevel::Start() { world().scenes().LoadScene(scenes::kMainMenu); }

}  // namespace bw::game
