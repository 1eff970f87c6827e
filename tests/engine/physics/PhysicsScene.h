/*
 * Builds common scene parts directly into a given World and returns a reference to the component a
 * test goes on to adjust: the collider of the ground, the body of a box. Layers, kinematic state
 * and the like are left to the caller.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

// Small scene pieces for the physics tests.
namespace bw::test {

// A static slab whose top face is at y = top.
inline BoxCollider& Ground(World& w, float top = 0.f, Vector3 size = {40, 1, 40}) {
  GameObject& g = w.CreateGameObject("Ground");
  // The position is the box's centre, so it sits half a thickness below the top: top 0 and height
  // 1 give y = -0.5.
  g.transform().SetPosition({0, top - size.y * 0.5f, 0});
  auto& box = g.AddComponent<BoxCollider>();
  box.SetSize(size);
  return box;
}

inline Rigidbody& Box(World& w, std::string name, Vector3 position, Vector3 size = Vector3::one(),
                      float mass = 1.f) {
  GameObject& o = w.CreateGameObject(std::move(name));
  o.transform().SetPosition(position);
  o.AddComponent<BoxCollider>().SetSize(size);
  auto& body = o.AddComponent<Rigidbody>();
  body.SetMass(mass);
  return body;
}

// Records the physics callbacks its object receives.
class EventLog : public ComponentOf<EventLog> {
 public:
  std::vector<std::string> triggerEnters, triggerExits;
  std::vector<Collision> collisions;

  // Stores the name rather than the collider, so the entry stays readable after the other object
  // is destroyed.
  void OnTriggerEnter(Collider& other) override { triggerEnters.push_back(other.gameObject().name); }
  void OnTriggerExit(Collider& other) override { triggerExits.push_back(other.gameObject().name); }
  void OnCollisionEnter(Collision& c) override { collisions.push_back(c); }
};

inline float Seconds(int fixedSteps) { return static_cast<float>(fixedSteps) * 0.02f; }

}  // namespace bw::test
