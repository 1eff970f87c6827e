/*
 * Turns a gauge needle each frame to a reading of the truck at the hierarchy root, taken as a
 * share of full scale.
 */
#include "game/truck/Needles.h"

#include "engine/core/Transform.h"
#include "game/common/SceneError.h"
#include "game/truck/EngineHeat.h"
#include "game/truck/PlayerTruck.h"
#include "game/truck/ZVC_CarControllerV3.h"

namespace bw::game {

void Needles::Start() {
  myc = TruckAtRoot(*this);
  if (!myc) SceneError(*this, "Needles is not inside a truck's hierarchy; the needle stays put");
}

void Needles::Update() {
  const ZVC_CarControllerV3* car = myc.get();
  if (!car) return;
  // MaxAngle is the angle at a reading of 1: 250 heat units out of 500 with a MaxAngle of -180
  // give -90 degrees. The x and y angles are reset to 0 each time.
  auto point = [this](float value) { transform().SetLocalEulerAngles({0.f, 0.f, value * MaxAngle}); };
  if (RPM) point(car->engineRPM / car->maxEngineRPM);
  if (KMH) point(car->speed / car->maxspeed);
  if (Input) point(car->EffectiveThrottle());
  if (Heat) point(car->EngineHeat / EngineHeat::kFailure);
}

}  // namespace bw::game
