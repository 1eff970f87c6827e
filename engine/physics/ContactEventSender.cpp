/*
 * Turns contact events into callbacks on the components of both colliders, side a first. A
 * callback may destroy either collider or a later receiver, so all are held by Ref and checked
 * again before use. Collisions are described once per side, each from its own point of view.
 */
#include "engine/physics/ContactEventSender.h"

#include <functional>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace bw {

namespace {

// Gathered first: a callback may add or remove components while we call them.
std::vector<Ref<Component>> Receivers(const Collider& side) {
  std::vector<Ref<Component>> out;
  auto add = [&](const GameObject& object) {
    for (const auto& c : object.components()) out.emplace_back(c.get());
  };
  add(side.gameObject());
  // A body on the collider's own object is already covered; adding it again would call its
  // components twice.
  if (const Rigidbody* body = side.attachedRigidbody(); body && &body->gameObject() != &side.gameObject())
    add(body->gameObject());
  return out;
}

void Tell(const Ref<Collider>& side, const std::function<void(Component&)>& call) {
  if (!side) return;
  for (const Ref<Component>& receiver : Receivers(*side))
    if (Component* c = receiver.get(); c && c->isActiveAndEnabled()) call(*c);
}

// Both colliders must be alive, as the other one is dereferenced. With velocities (3, 0, 0) for a
// and (1, 0, 0) for b, a receives (2, 0, 0) and b receives (-2, 0, 0); normals flip the same way.
Collision CollisionFor(const ContactEvent& e, bool forA) {
  const Ref<Collider>& self = forA ? e.a : e.b;
  const Ref<Collider>& other = forA ? e.b : e.a;
  Collision c;
  c.collider = other;
  c.gameObject = &other->gameObject();
  c.rigidbody = other->attachedRigidbody();
  c.relativeVelocity = forA ? e.velocityA - e.velocityB : e.velocityB - e.velocityA;
  for (const TouchPoint& p : e.points)
    c.contacts.push_back({(p.onA + p.onB) * 0.5f, forA ? p.normalOnB : -p.normalOnB, p.separation, self, other});
  return c;
}

}  // namespace

void ContactEventSender::Send(const std::vector<ContactEvent>& events) {
  for (const ContactEvent& e : events) {
    if (!e.a || !e.b) continue;
    switch (e.kind) {
      case ContactEvent::Kind::TriggerEnter:
        Tell(e.a, [&](Component& c) { if (e.b) c.OnTriggerEnter(*e.b); });
        Tell(e.b, [&](Component& c) { if (e.a) c.OnTriggerEnter(*e.a); });
        break;
      case ContactEvent::Kind::TriggerExit:
        Tell(e.a, [&](Component& c) { if (e.b) c.OnTriggerExit(*e.b); });
        Tell(e.b, [&](Component& c) { if (e.a) c.OnTriggerExit(*e.a); });
        break;
      case ContactEvent::Kind::CollisionEnter: {
        Collision forA = CollisionFor(e, true);
        Tell(e.a, [&](Component& c) { c.OnCollisionEnter(forA); });
        // Side a's callbacks may have destroyed either collider, and describing the contact for b
        // needs both.
        if (!e.a || !e.b) break;
        Collision forB = CollisionFor(e, false);
        Tell(e.b, [&](Component& c) { c.OnCollisionEnter(forB); });
        break;
      }
    }
  }
}

}  // namespace bw
