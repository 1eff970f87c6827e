/*
 * Swells the object from the scale stored in Start, not from its current one, so the swings cannot
 * build on each other.
 */
#include "game/truck/buttondikkat.h"

#include "engine/core/World.h"
#include "game/common/PingPong.h"
#include "vehicle/ZVC_UIController.h"

namespace bw::game {

void buttondikkat::Start() {
  const Vector3 s = transform().localScale();
  x = s.x, y = s.y, z = s.z;
  remembered_ = true;
}

void buttondikkat::Update() {
  const float t = world().time().time();
  transform().SetLocalScale(Swollen({x, y, z}, t, kSwell));
}

void buttondikkat::OnPointerDown(const PointerEventData&) { RemoveFromPedal(); }

void buttondikkat::OnPointerClick(const PointerEventData&) { RemoveFromPedal(); }

// A press before Start leaves the scale alone, because x, y and z do not hold the object's own
// yet.
void buttondikkat::RemoveFromPedal() {
  if (!GetComponent<vehicle::ZVC_UIController>()) return;
  // Stopping must not leave the pedal frozen mid-swell.
  if (remembered_) transform().SetLocalScale({x, y, z});
  SetEnabled(false);
  world().Destroy(*this);
}

}  // namespace bw::game
