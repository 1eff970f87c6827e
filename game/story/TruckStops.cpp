#include "game/story/TruckStops.h"

#include "engine/core/World.h"
#include "game/common/SceneError.h"
#include "game/truck/ZVC_CarControllerV3.h"

namespace bw::game {

namespace {

// The engine dies and nobody drives: the truck stands on its handbrake.
void Breakdown(ZVC_CarControllerV3& truck) {
  truck.KillEngine();
  truck.canControl = false;
}

}  // namespace

void Stage4TruckStop::OnTriggerEnter(Collider& other) {
  ZVC_CarControllerV3* truck = TruckEntering(other);
  if (once || !truck) return;
  once = true;
  Breakdown(*truck);
  Transform& body = truck->transform();
  // Upright in the world, whichever way the truck stands, so the smoke rises.
  if (smoke)
    world().Instantiate(*smoke, body.position(), Quaternion::identity()).transform().SetParent(&body);
  else
    SceneWarning(*this, "Stage4TruckStop has no smoke; the engine dies without it");
  StartCoroutine(TalkThenNext(*this, kLines, kNextAt));
}

void Stage16TruckStop::OnTriggerEnter(Collider& other) {
  ZVC_CarControllerV3* truck = TruckEntering(other);
  if (once || !truck) return;
  once = true;
  Breakdown(*truck);
  if (uralsmoke) {
    Transform& cloud = world().Instantiate(*uralsmoke, Vector3::zero(), Quaternion::identity()).transform();
    cloud.SetParent(&truck->transform());
    cloud.SetLocalPosition(Vector3::zero());
  } else {
    SceneWarning(*this, "Stage16TruckStop has no uralsmoke; the engine dies without it");
  }
  StartCoroutine(TalkThenNext(*this, kLines, kNextAt));
}

}  // namespace bw::game
