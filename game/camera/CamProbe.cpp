/*
 * Finds a clear place for the camera on the line from a pivot to where it already stands.
 * AfterFollow shortens the line for fixed scenery, limits how fast it may grow, backs it out of
 * trees and lastly lifts the point over the ground. The length shown is kept for the next frame.
 */
#include "game/camera/CamProbe.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "game/camera/CanopySet.h"
#include "game/camera/CanopyVolume.h"
#include "game/common/SceneNames.h"

namespace bw::game {

namespace {

constexpr const char* kPivotName = "CamPivot";
constexpr float kStep = 0.1f;         // metres between the places tried along the line
constexpr float kGroundReach = 200.f;

bool InsideCapsule(const CapsuleCollider& capsule, Vector3 world, float margin) {
  const Vector3 p = capsule.transform().InverseTransformPoint(world) - capsule.center();
  const int axis = capsule.direction();
  const float along = axis == 0 ? p.x : axis == 1 ? p.y : p.z;
  // Half the length of the capsule's core line: height 4 and radius 0.5 give 1.5. A capsule
  // shorter than its two caps gives zero and is tested as a sphere.
  const float half = std::max(capsule.height() * 0.5f - capsule.radius(), 0.f);
  const float clamped = std::clamp(along, -half, half);
  Vector3 core;
  (axis == 0 ? core.x : axis == 1 ? core.y : core.z) = clamped;
  const float r = capsule.radius() + margin;
  return (p - core).sqrMagnitude() < r * r;
}

}  // namespace

void CamProbe::Start() {
  if (pivot) return;
  if (GameObject* found = world().Find(kPivotName)) pivot = found->transform();
}

QueryFilter CamProbe::Scenery(const Transform& truck) const {
  // The filter is returned to the caller, so the lambda keeps its own copy of the id.
  const unsigned long long truckId = truck.gameObject().instanceId();
  return {kAllLayers, QueryTriggerInteraction::Ignore, [truckId](const Collider& c) {
            // Things that move (the truck and its trailer, clods, loose logs) would only jolt the
            // view; trees fade rather than being dodged.
            if (c.attachedRigidbody() || c.CompareTag(tags::kTree)) return false;
            return c.transform().root().gameObject().instanceId() != truckId;
          }};
}

void CamProbe::AfterFollow(SmoothFollow& follow) {
  Transform* from = pivot ? pivot.get() : follow.target.get();
  if (!from) return;
  const int frame = world().time().frameCount();
  // The growth limit applies only if the probe also ran last frame with a usable line. After a gap
  // the camera may go straight to full length.
  const bool carriesOn = shownLength_ >= 0.f && shownFrame_ == frame - 1;
  shownFrame_ = frame;

  const Vector3 start = from->position();
  const Vector3 wanted = transform().position();
  const Vector3 arm = wanted - start;
  const float length = arm.magnitude();
  if (length < 1e-3f) {
    // Too short to have a direction; the negative length tells the next frame to start afresh.
    shownLength_ = -1.f;
    return;
  }
  const Vector3 direction = arm / length;
  const QueryFilter scenery = Scenery(from->root());

  float limit = length;
  RaycastHit hit;
  if (Physics::SphereCast(world(), start, radius, direction, length, hit, scenery)) limit = hit.distance;
  // Pulling in is immediate, moving out is gradual: from 2 m, an easeOutSpeed of 5 and a 0.02 s
  // frame allow at most 2.1 m.
  if (carriesOn) limit = std::min(limit, shownLength_ + easeOutSpeed * world().time().deltaTime());

  CanopySet::Of(world()).Near(start, start + direction * limit, radius, trees_);
  const float out = ClearAlong(start, direction, limit, trees_);
  trees_.clear();  // crowns can go before the next frame; only the buffer is kept
  Vector3 at = start + direction * out;
  KeepOverGround(at, start.y, scenery);

  // Stores the length along the line, without the lift over the ground.
  shownLength_ = out;
  if (at != wanted) follow.ShowAt(at);
}

float CamProbe::ClearAlong(Vector3 from, Vector3 direction, float limit,
                           const std::vector<CanopyVolume*>& trees) const {
  if (trees.empty()) return limit;
  // Searches from the far end inwards, so the first clear place is the farthest one tried. If none
  // is clear, the camera falls back to the pivot.
  for (float s = limit; s > 0.f; s -= kStep)
    if (!InsideTree(from + direction * s, trees)) return s;
  return 0.f;
}

bool CamProbe::InsideTree(Vector3 p, const std::vector<CanopyVolume*>& trees) const {
  for (const CanopyVolume* crown : trees) {
    if (crown->Contains(p, radius)) return true;
    // The trunk is tested only if the crown's own object carries a capsule.
    if (const auto* trunk = crown->GetComponent<CapsuleCollider>(); trunk && InsideCapsule(*trunk, p, radius))
      return true;
  }
  return false;
}

void CamProbe::KeepOverGround(Vector3& at, float pivotHeight, const QueryFilter& scenery) const {
  // From above both the camera and the pivot: a camera already sunk into a bank still finds the
  // surface over it.
  const Vector3 above{at.x, std::max(at.y, pivotHeight) + 1.f, at.z};
  RaycastHit ground;
  if (!Physics::Raycast(world(), above, Vector3{0, -1, 0}, kGroundReach, ground, scenery)) return;
  // Only ever raises the point; a camera already high enough keeps its height.
  at.y = std::max(at.y, ground.point.y + clearance);
}

}  // namespace bw::game
