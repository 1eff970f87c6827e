/*
 * Answers ray and sphere sweep queries against a world's Bullet simulation and forwards its layer
 * and gravity settings. A query first becomes a clamped segment, then Bullet walks it while a
 * collector asks a HitAcceptor about the candidates, and the hits that pass are turned into
 * RaycastHit values. The layer-mask overloads only pack their arguments into a QueryFilter and
 * call the filter overloads. Queries look the physics up without creating it, so a world without
 * any reports no hits; the settings create it on demand.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HitAcceptor.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayHitCollector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SweepHitCollector.h"

namespace bw {

namespace {
// Long rays lose precision in single floats; no level is larger than this.
constexpr float kLongestQuery = 1e4f;

// The stretch a query covers, with a unit direction; a length of zero marks a query that cannot
// hit and must be skipped.
struct Segment {
  Vector3 from, direction;
  float length;
  bool valid() const { return length > 0.f; }
};

// Cuts the length to kLongestQuery, so an infinite maxDistance becomes 10000. A zero direction, a
// negative distance or a NaN distance gives length 0, which valid() refuses.
Segment MakeSegment(Vector3 origin, Vector3 direction, float maxDistance) {
  Vector3 d = direction.normalized();
  float length = d.sqrMagnitude() > 0.f ? std::min(maxDistance, kLongestQuery) : 0.f;
  return {origin, d, length > 0.f ? length : 0.f};
}

// Body and material are read through the collider, so both keep their empty defaults when the
// reference no longer resolves.
RaycastHit MakeHit(const Ref<Collider>& collider, Vector3 point, Vector3 normal, float distance) {
  RaycastHit hit;
  hit.point = point;
  hit.normal = normal;
  hit.distance = distance;
  hit.collider = collider;
  if (Collider* c = collider.get()) {
    hit.rigidbody = c->attachedRigidbody();
    hit.material = c->sharedMaterial();
  }
  return hit;
}

// Runs the ray through the world and hands each accepted hit to `take` (only the nearest, when
// asked), without a list of its own: the nearest-hit queries run every frame.
template <class Take>
void TraceRay(World& world, Vector3 origin, Vector3 direction, float maxDistance, const QueryFilter& filter,
              bool nearestOnly, Take take) {
  PhysicsWorld* physics = PhysicsWorld::Find(world);
  Segment s = MakeSegment(origin, direction, maxDistance);
  if (!physics || !s.valid()) return;
  HitAcceptor acceptor(physics->lookup(), filter);
  RayHitCollector collector(acceptor, nearestOnly);
  Vector3 to = s.from + s.direction * s.length;
  physics->dynamics().rayTest(ToBullet(s.from), ToBullet(to), collector);
  for (const auto& h : collector.hits()) {
    // Bullet reports hits as a fraction of the segment: 0.25 of a 40 metre ray is a distance of
    // 10.
    float distance = h.fraction * s.length;
    take(MakeHit(h.collider, s.from + s.direction * distance, h.normal, distance));
  }
}

std::vector<RaycastHit> CastRay(World& world, Vector3 origin, Vector3 direction, float maxDistance,
                                const QueryFilter& filter) {
  std::vector<RaycastHit> out;
  TraceRay(world, origin, direction, maxDistance, filter, false, [&](RaycastHit&& hit) { out.push_back(std::move(hit)); });
  // Bullet reports hits in the order it visits objects, not by distance, so the list needs
  // sorting.
  std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return out;
}
}  // namespace

bool Physics::Raycast(World& world, Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  return Raycast(world, origin, direction, maxDistance, hit, QueryFilter{layerMask, triggers, {}});
}

bool Physics::Raycast(World& world, Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                      const QueryFilter& filter) {
  // `hit` is written only when something was found; on a miss the caller's value stays as it was.
  bool found = false;
  TraceRay(world, origin, direction, maxDistance, filter, true, [&](RaycastHit&& nearest) {
    hit = std::move(nearest);
    found = true;
  });
  return found;
}

std::vector<RaycastHit> Physics::RaycastAll(World& world, Vector3 origin, Vector3 direction, float maxDistance,
                                            std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  return RaycastAll(world, origin, direction, maxDistance, QueryFilter{layerMask, triggers, {}});
}

std::vector<RaycastHit> Physics::RaycastAll(World& world, Vector3 origin, Vector3 direction, float maxDistance,
                                            const QueryFilter& filter) {
  return CastRay(world, origin, direction, maxDistance, filter);
}

bool Physics::SphereCast(World& world, Vector3 origin, float radius, Vector3 direction, float maxDistance,
                         RaycastHit& hit, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  return SphereCast(world, origin, radius, direction, maxDistance, hit, QueryFilter{layerMask, triggers, {}});
}

bool Physics::SphereCast(World& world, Vector3 origin, float radius, Vector3 direction, float maxDistance,
                         RaycastHit& hit, const QueryFilter& filter) {
  PhysicsWorld* physics = PhysicsWorld::Find(world);
  Segment s = MakeSegment(origin, direction, maxDistance);
  // Checked before the shape is built; a sweep that cannot run leaves `hit` alone, as does one
  // that finds nothing.
  if (!physics || !s.valid() || radius <= 0.f) return false;
  btSphereShape sphere(radius);
  HitAcceptor acceptor(physics->lookup(), filter);
  SweepHitCollector collector(acceptor);
  // A sphere looks the same from every side, so both ends use the identity rotation and only the
  // centre moves.
  btTransform from(btQuaternion::getIdentity(), ToBullet(s.from));
  btTransform to(btQuaternion::getIdentity(), ToBullet(s.from + s.direction * s.length));
  physics->dynamics().convexSweepTest(&sphere, from, to, collector);
  if (!collector.found()) return false;
  // The distance is how far the sphere's centre travelled, not how far the touching point lies
  // from the origin.
  hit = MakeHit(collector.collider(), collector.point(), collector.normal(), collector.fraction() * s.length);
  return true;
}

void Physics::IgnoreLayerCollision(World& world, int layerA, int layerB, bool ignore) {
  PhysicsWorld::Of(world).IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(World& world, int layerA, int layerB) {
  return PhysicsWorld::Of(world).LayersIgnored(layerA, layerB);
}

Vector3 Physics::gravity(World& world) { return PhysicsWorld::Of(world).gravity(); }

void Physics::SetGravity(World& world, Vector3 gravity) { PhysicsWorld::Of(world).SetGravity(gravity); }

}  // namespace bw
