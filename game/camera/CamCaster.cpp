#include "game/camera/CamCaster.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/camera/CanopySet.h"
#include "game/camera/CanopyVolume.h"
#include "game/common/SceneNames.h"
#include "game/logging/TreeMatChanger.h"

namespace bw::game {

namespace {
constexpr float kCrownStep = 0.25f;  // metres between the points tested along the ray
}

void CamCaster::Start() {
  CheckTimer = kInterval;
  if (GameObject* truck = world().FindWithTag(tags::kPlayer)) Car = truck->transform();
}

void CamCaster::Update() {
  CheckTimer -= world().time().deltaTime();
  if (CheckTimer > 0.f) return;
  Cast();
  CheckTimer = kInterval;
}

void CamCaster::Fade(GameObject& tree) {
  tree.AddComponent<TreeMatChanger>();
  tree.layer = kIgnoreRaycastLayer;
}

void CamCaster::Cast() {
  const Transform* car = Car.get();
  if (!car) return;
  const Vector3 from = transform().position();
  const Vector3 aim = car->position() + car->forward() * kAhead;
  const Vector3 direction = aim - from;
  if (direction.sqrMagnitude() < 1e-8f) return;
  const bool struck = Physics::Raycast(world(), from, direction, kReach, hit);
  // Crowns in front of whatever the ray struck, and short of the truck when it struck nothing.
  const float crownReach = struck ? hit.distance : direction.magnitude();
  if (GameObject* crown = CrownAlong(from, direction.normalized(), crownReach)) {
    Fade(*crown);
    return;
  }
  if (!struck) return;
  Transform* struckTransform = hit.transform();
  if (struckTransform && struckTransform->CompareTag(tags::kTree)) Fade(struckTransform->gameObject());
}

GameObject* CamCaster::CrownAlong(Vector3 from, Vector3 direction, float length) const {
  const Vector3 to = from + direction * length;
  CanopySet::Of(world()).Near(from, to, 0.f, near_);
  // A faded tree is out of the ray's reach, crown and all.
  std::erase_if(near_, [](const CanopyVolume* c) {
    return c->gameObject().layer == kIgnoreRaycastLayer || !c->CompareTag(tags::kTree);
  });
  GameObject* crown = nullptr;
  for (float s = 0.f; !crown && !near_.empty() && s <= length; s += kCrownStep)
    for (CanopyVolume* c : near_)
      if (c->Contains(from + direction * s)) {
        crown = &c->gameObject();
        break;
      }
  near_.clear();  // crowns can go before the next cast; only the buffer is kept
  return crown;
}

}  // namespace bw::game
