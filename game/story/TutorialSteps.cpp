/*
 * Points the player at the gas pedal by adding the pulsing component to it, with a logged warning
 * when it is missing.
 */
#include "game/story/TutorialSteps.h"

#include "engine/core/World.h"
#include "game/common/SceneNames.h"
#include "game/truck/buttondikkat.h"

namespace bw::game {

void PulseGasPedal(World& world) {
  GameObject* gas = world.Find(names::kGas);
  if (!gas) {
    world.log().Warning("No \"Gas\" pedal to point the player at");
    return;
  }
  gas->GetOrAddComponent<buttondikkat>();
}

}  // namespace bw::game
