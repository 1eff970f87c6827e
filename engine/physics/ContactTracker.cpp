#include "engine/physics/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderLookup.h"
#include "engine/physics/Rigidbody.h"

namespace bw {

namespace {
// Bullet keeps points a little apart from touching; closer than this counts as a new contact.
constexpr btScalar kTouchDistance = btScalar(0.01);

Vector3 VelocityOf(const Collider& c) {
  const Rigidbody* body = c.attachedRigidbody();
  return body ? body->velocityBeforeSubstep() : Vector3{};
}
}  // namespace

ContactTracker::Key ContactTracker::KeyOf(const Collider& a, const Collider& b) {
  unsigned long long x = a.instanceId(), y = b.instanceId();
  return x < y ? Key{x, y} : Key{y, x};
}

void ContactTracker::Collect(btCollisionDispatcher& dispatcher, const ColliderLookup& lookup) {
  ++collects_;
  for (int m = 0, manifolds = dispatcher.getNumManifolds(); m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    const btCollisionObject& objectA = *manifold->getBody0();
    const btCollisionObject& objectB = *manifold->getBody1();
    for (int p = 0, points = manifold->getNumContacts(); p < points; ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      Collider* a = lookup.Resolve(objectA, point.m_index0);
      Collider* b = lookup.Resolve(objectB, point.m_index1);
      if (!a || !b || a == b) continue;
      Key key = KeyOf(*a, *b);
      if (point.getDistance() > kTouchDistance && !previous_.Contains(key)) continue;

      auto found = current_.index.find(key);
      if (found == current_.index.end()) {
        Pair pair{{ContactEvent::Kind::CollisionEnter, a, b, {}, VelocityOf(*a), VelocityOf(*b)},
                  a->isTrigger() || b->isTrigger(), collects_};
        found = current_.index.emplace(key, current_.pairs.size()).first;
        current_.pairs.push_back(std::move(pair));
      }
      Pair& pair = current_.pairs[found->second];
      // Contacts describe the moment of impact: only the substep that first found the pair.
      if (pair.collectedIn != collects_ || pair.trigger) continue;
      TouchPoint touch{FromBullet(point.getPositionWorldOnA()), FromBullet(point.getPositionWorldOnB()),
                       FromBullet(point.m_normalWorldOnB), point.getDistance()};
      if (pair.event.a.get() != a) {
        std::swap(touch.onA, touch.onB);
        touch.normalOnB = -touch.normalOnB;
      }
      pair.event.points.push_back(touch);
    }
  }
}

std::vector<ContactEvent> ContactTracker::FinishStep() {
  std::vector<ContactEvent> events;
  for (Pair& pair : current_.pairs) {
    Collider* a = pair.event.a.get();
    Collider* b = pair.event.b.get();
    if (!a || !b || previous_.Contains(KeyOf(*a, *b))) continue;
    ContactEvent e = pair.event;
    e.kind = pair.trigger ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::CollisionEnter;
    events.push_back(std::move(e));
  }
  for (Pair& pair : previous_.pairs) {
    Collider* a = pair.event.a.get();
    Collider* b = pair.event.b.get();
    if (!pair.trigger || !a || !b || !a->simulated() || !b->simulated()) continue;
    if (current_.Contains(KeyOf(*a, *b))) continue;
    events.push_back({ContactEvent::Kind::TriggerExit, pair.event.a, pair.event.b, {}, {}, {}});
  }
  std::swap(previous_, current_);
  current_.Clear();
  return events;
}

}  // namespace bw
