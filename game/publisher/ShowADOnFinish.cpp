/*
 * Asks QPADManager for the ad again on each enable, not once.
 */
#include "game/publisher/ShowADOnFinish.h"

#include "game/publisher/QPADManager.h"

namespace bw::game {

void ShowADOnFinish::OnEnable() { QPADManager::ShowADOnFinish(world()); }

}  // namespace bw::game
