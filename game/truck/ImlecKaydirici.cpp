/*
 * Steps toward the target each frame without overshooting it; a frame that begins within the
 * arrival distance jumps back to the start instead.
 */
#include "game/truck/ImlecKaydirici.h"

#include "engine/core/World.h"

namespace bw::game {

void ImlecKaydirici::Update() {
  if (!TargetPoint || !StartPoint) return;
  Vector3 here = transform().position();
  Vector3 target = TargetPoint->position();
  if (Vector3::Distance(here, target) > kArrivedDistance)
    transform().SetPosition(Vector3::MoveTowards(here, target, world().time().deltaTime() * speed));
  else
    transform().SetPosition(StartPoint->position());
}

}  // namespace bw::game
