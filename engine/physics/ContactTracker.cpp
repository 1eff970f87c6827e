/*
 * Finds which collider pairs began or stopped touching between fixed steps. Collect merges
 * Bullet's contact points into current_ and may run several times per step; FinishStep compares
 * current_ with previous_, returns the events and swaps the two sets. Each set is a hash table of
 * slots that index a reused array of pairs.
 */
#include "engine/physics/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderLookup.h"
#include "engine/physics/Rigidbody.h"

namespace bw {

namespace {
Vector3 VelocityOf(const Collider& c) {
  const Rigidbody* body = c.attachedRigidbody();
  return body ? body->velocityBeforeSubstep() : Vector3{};
}
}  // namespace

// Ordering the ids makes the key independent of side: 7 and 3 give {3, 7} either way round.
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
      // Bullet also keeps points whose surfaces are slightly apart. A new pair must come within
      // kTouchDistance, but one that touched last step stays while a point remains, so it does not
      // flicker at the limit.
      if (point.getDistance() > kTouchDistance && !previous_.Contains(key)) continue;

      const size_t found = current_.Find(key);
      Pair& pair = found != PairSet::kNone ? current_.at(found) : current_.Add(key);
      if (found == PairSet::kNone) {
        pair.event.kind = ContactEvent::Kind::CollisionEnter;
        pair.event.a = a;
        pair.event.b = b;
        pair.event.velocityA = VelocityOf(*a);
        pair.event.velocityB = VelocityOf(*b);
        pair.trigger = a->isTrigger() || b->isTrigger();
        pair.collectedIn = collects_;
      }
      // Contacts describe the moment of impact: only the substep that first found the pair.
      if (pair.collectedIn != collects_ || pair.trigger) continue;
      TouchPoint touch{FromBullet(point.getPositionWorldOnA()), FromBullet(point.getPositionWorldOnB()),
                       FromBullet(point.m_normalWorldOnB), point.getDistance()};
      // Another manifold can list the same two colliders the other way round; the point is turned
      // to match the pair's a and b.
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
  for (size_t i = 0; i < current_.size(); ++i) {
    const Pair& pair = current_.at(i);
    Collider* a = pair.event.a.get();
    Collider* b = pair.event.b.get();
    // A pair already in previous_ is still touching, not new.
    if (!a || !b || previous_.Contains(KeyOf(*a, *b))) continue;
    ContactEvent e = pair.event;
    e.kind = pair.trigger ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::CollisionEnter;
    events.push_back(std::move(e));
  }
  for (size_t i = 0; i < previous_.size(); ++i) {
    const Pair& pair = previous_.at(i);
    Collider* a = pair.event.a.get();
    Collider* b = pair.event.b.get();
    // Only triggers report an exit, and only while both colliders are still simulated; disabling
    // or destroying one ends the pair silently.
    if (!pair.trigger || !a || !b || !a->simulated() || !b->simulated()) continue;
    if (current_.Contains(KeyOf(*a, *b))) continue;
    events.push_back({ContactEvent::Kind::TriggerExit, pair.event.a, pair.event.b, {}, {}, {}});
  }
  // Swapping keeps the storage of both sets for the next step.
  std::swap(previous_, current_);
  current_.Clear();
  return events;
}

// The mask works because the table size is a power of two: 64, then doubled. A slot is taken only
// if it carries the current stamp. The table must not be empty or full, or the probe has nowhere
// to stop.
size_t ContactTracker::PairSet::SlotOf(const Key& k) const {
  const size_t mask = slots_.size() - 1;
  size_t i = static_cast<size_t>((k.low * 0x9E3779B97F4A7C15ull) ^ (k.high * 0xC2B2AE3D27D4EB4Full)) & mask;
  while (slots_[i].stamp == stamp_ && !(slots_[i].key == k)) i = (i + 1) & mask;
  return i;
}

size_t ContactTracker::PairSet::Find(const Key& k) const {
  if (slots_.empty()) return kNone;
  const Slot& slot = slots_[SlotOf(k)];
  return slot.stamp == stamp_ ? slot.pair : kNone;
}

ContactTracker::Pair& ContactTracker::PairSet::Add(const Key& k) {
  // At most half full, so probes stay short and always find a free slot.
  if ((count_ + 1) * 2 > slots_.size()) Grow();
  Slot& slot = slots_[SlotOf(k)];
  slot = {k, count_, stamp_};
  if (count_ == pairs_.size()) pairs_.emplace_back();
  Pair& pair = pairs_[count_++];
  // The entry may be a reused one. Only its points are cleared, keeping their capacity, so the
  // caller must fill in every other field.
  pair.event.points.clear();
  return pair;
}

// Only slots are rehashed; pairs stay where they are, so the stored indices remain valid. Slots
// with an outdated stamp are dropped.
void ContactTracker::PairSet::Grow() {
  std::vector<Slot> old = std::move(slots_);
  const unsigned oldStamp = stamp_;
  slots_.assign(std::max<size_t>(64, old.size() * 2), Slot{});
  stamp_ = 1;
  for (const Slot& s : old)
    if (s.stamp == oldStamp) slots_[SlotOf(s.key)] = {s.key, s.pair, stamp_};
}

void ContactTracker::PairSet::Clear() {
  count_ = 0;
  // A new stamp frees every slot at once; on the rare wrap the slots are wiped for real.
  if (++stamp_ == 0) {
    std::fill(slots_.begin(), slots_.end(), Slot{});
    stamp_ = 1;
  }
}

}  // namespace bw
