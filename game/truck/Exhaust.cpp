/*
 * Sets the smoke's emission rate from the truck's gear and revs each frame. Start looks up the
 * particle system and the truck, and Update does nothing unless both were found.
 */
#include "game/truck/Exhaust.h"

#include "game/common/SceneError.h"
#include "game/truck/PlayerTruck.h"
#include "game/truck/ZVC_CarControllerV3.h"

namespace bw::game {

void Exhaust::Start() {
  myParticleSystem = GetComponent<ParticleSystem>();
  myc = TruckAtRoot(*this);
  if (!myParticleSystem) SceneError(*this, "Exhaust has no ParticleSystem on its object; no smoke");
  if (!myc) SceneError(*this, "Exhaust is not inside a truck's hierarchy; the smoke does not follow the engine");
}

void Exhaust::Update() {
  if (!myParticleSystem || !myc) return;
  float rate = kIdleRate;
  // At 2000 rpm in gear 0 this gives 5 + 40 × 2000 / 4000 = 25 particles per second.
  if (myc->currentGear == 0) rate += kRevRate * myc->engineRPM / kRevStep;
  myParticleSystem->emissionRateOverTime = rate;
}

}  // namespace bw::game
