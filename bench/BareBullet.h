#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletWorld.h"

// Bodies for benchmarks that step Bullet without the engine's objects, marked as the engine marks
// its own, so the engine's collision callbacks treat them alike.
namespace bench {

inline void AddBareStatic(bw::BulletWorld& bullet, btCollisionObject& object) {
  object.setUserIndex2(0);
  object.setUserIndex3(-1);
  object.forceActivationState(ISLAND_SLEEPING);
  bullet.dynamics().addCollisionObject(&object);
}

inline std::unique_ptr<btRigidBody> AddBareBody(bw::BulletWorld& bullet, btBoxShape& shape, float mass, btVector3 at,
                                                int handle) {
  btVector3 inertia;
  shape.calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
  auto body = std::make_unique<btRigidBody>(info);
  body->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
  body->setUserIndex2(0);
  body->setUserIndex3(handle);
  bullet.dynamics().addRigidBody(body.get());
  return body;
}

}  // namespace bench
