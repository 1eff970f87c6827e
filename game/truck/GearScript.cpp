/*
 * Passes a move of the gear slider on to the click sound, the truck and the driver's hand. Start
 * gathers the references and then makes the first pass itself; a missing truck or slider stops
 * only the shifting.
 */
#include "game/truck/GearScript.h"

#include <cmath>

#include "engine/core/World.h"
#include "game/common/RandomOneShot.h"
#include "game/common/SceneError.h"
#include "game/common/SceneNames.h"
#include "game/truck/IKControl.h"
#include "game/truck/PlayerTruck.h"
#include "game/truck/ZVC_CarControllerV3.h"

namespace bw::game {

void GearScript::Start() {
  myCar = PlayerTruck(world());
  if (GameObject* driver = world().FindWithTag(tags::kDriver)) Driver = driver->GetComponent<IKControl>();
  if (!myCar) SceneError(*this, "no truck tagged Player; the gear knob shifts nothing");
  if (!GearSlider) SceneError(*this, "GearScript has no GearSlider; the gear knob shifts nothing");
  if (GearSounds.empty()) SceneError(*this, "GearScript has no GearSounds; the gear knob clicks silently");
  // Has to come last, because it uses the truck and driver found above.
  ChangeGear();
}

void GearScript::ChangeGear() {
  PlayRandomOneShot(*this, GearSounds);
  // Out-of-range positions still click; the truck itself ignores them.
  if (myCar && GearSlider) myCar->GearKnob(static_cast<int>(std::floor(GearSlider->value())));
  // Driver was found once, at start; the fresh tag lookup skips the reach when no active object
  // carries the tag any more.
  if (Driver && world().FindWithTag(tags::kDriver)) Driver->ChangeGear();
}

}  // namespace bw::game
