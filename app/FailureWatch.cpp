#include "app/FailureWatch.h"

#include "engine/core/Scene.h"

namespace bw::app {

namespace {
// The heat past which the truck reports the stage failed.
constexpr float kOverheated = 500.f;
}  // namespace

void FailureWatch::Begin(Scene& scene, game::ZVC_CarControllerV3* truck) {
  truck_ = truck;
  zones_.clear();
  for (GameObject* root : scene.rootObjects())
    for (game::FailZone* zone : root->GetComponentsInChildren<game::FailZone>(true)) zones_.emplace_back(zone);
  rollTimer_ = truck ? truck->rollOver().timer() : 0.f;
  reason_.clear();
}

void FailureWatch::Observe() {
  if (!reason_.empty()) return;
  for (const Ref<game::FailZone>& zone : zones_)
    if (zone && zone->once) {
      reason_ = zone->gameObject().name;
      return;
    }
  if (!truck_) return;
  if (truck_->EngineHeat > kOverheated) {
    reason_ = "overheated";
    return;
  }
  // The roll-over timer starts again from 0 when it has failed the stage.
  const float timer = truck_->rollOver().timer();
  if (timer < rollTimer_) reason_ = "on its side";
  rollTimer_ = timer;
}

}  // namespace bw::app
