/*
 * Runs the fixed step of one world: components sync with their Transforms, Bullet advances in
 * equal substeps with listeners called in between, and contact events go out at the end.
 * Components register themselves in three lists that callbacks may change while a step walks them,
 * so leaving only empties a slot and the next step removes it. Gravity, layer rules and scene
 * unloading also go through here, because they have to reach objects Bullet already holds.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <chrono>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/ServiceCache.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactEventSender.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace bw {

namespace {
// Empties matching slots without erasing them, so the indices of a loop already running stay
// valid.
template <class T>
void Forget(std::vector<Ref<T>>& list, const T& item) {
  for (auto& r : list)
    if (r.get() == &item) r = nullptr;
}
}  // namespace

PhysicsWorld::PhysicsWorld() : bullet_(layers_) {
  bullet_.dynamics().setGravity(ToBullet(gravity_));
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Of(World& world) { return CachedOrAddedService<PhysicsWorld>(world); }

PhysicsWorld* PhysicsWorld::Find(World& world) { return CachedService<PhysicsWorld>(world); }

void PhysicsWorld::SetGravity(Vector3 g) {
  gravity_ = g;
  bullet_.dynamics().setGravity(ToBullet(g));
  // Bodies are built with Bullet's world gravity disabled, so each must be given the new value
  // itself; sleeping ones are woken to react to it.
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (Rigidbody* b = bodies_[i].get()) {
      b->ApplyGravity();
      b->WakeUp();
    }
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  layers_.SetIgnored(a, b, ignore);
  // Existing pairs were decided under the old rule.
  auto& objects = dynamics().getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) dynamics().refreshBroadphaseProxy(objects[i]);
}

void PhysicsWorld::Register(Collider& c) { colliders_.emplace_back(&c); }
void PhysicsWorld::Register(Rigidbody& b) { bodies_.emplace_back(&b); }
void PhysicsWorld::Register(Joint& j) { joints_.emplace_back(&j); }
void PhysicsWorld::Unregister(const Collider& c) { Forget(colliders_, c); }
void PhysicsWorld::Unregister(const Rigidbody& b) { Forget(bodies_, b); }
void PhysicsWorld::Unregister(const Joint& j) { Forget(joints_, j); }

void PhysicsWorld::ReleaseJointsOf(const Rigidbody& body) {
  for (size_t i = 0; i < joints_.size(); ++i)
    if (Joint* j = joints_[i].get(); j && j->Uses(body)) j->Disconnect();
}

// Erasing shifts indices, so this may run only while no loop over the lists is active; FixedStep
// calls it before its first loop.
void PhysicsWorld::Compact() {
  auto dead = [](const auto& r) { return !r; };
  std::erase_if(colliders_, dead);
  std::erase_if(bodies_, dead);
  std::erase_if(joints_, dead);
}

void PhysicsWorld::FixedStep(float dt) {
  if (dt <= 0.f) return;
  Compact();
  // Index loops throughout: callbacks may add components (appended) or remove them (cleared).
  for (size_t i = 0; i < colliders_.size(); ++i)
    if (Collider* c = colliders_[i].get()) c->SyncWithTransform(*this);
  // Bodies before joints: a body may be built here, and a shifted centre of mass releases its
  // joints, which get to connect again below.
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (Rigidbody* b = bodies_[i].get()) b->SyncWithTransform();
  for (size_t i = 0; i < joints_.size(); ++i)
    if (Joint* j = joints_[i].get()) j->Connect();

  // With dt 0.02 and 4 substeps, h is 0.005.
  float h = dt / static_cast<float>(substeps_);
  for (int s = 0; s < substeps_; ++s) Substep(s, h);

  for (size_t i = 0; i < bodies_.size(); ++i)
    if (Rigidbody* b = bodies_[i].get()) b->EndStep();
  // Sent after the last substep, so handlers run when no Bullet step is in progress and the bodies
  // have ended theirs.
  ContactEventSender::Send(contacts_.FinishStep());
}

void PhysicsWorld::Substep(int index, float dt) {
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (Rigidbody* b = bodies_[i].get()) b->BeginSubstep(index, substeps_, dt);
  // Rigidbody reads this flag when a force is added, to drop that force after the current substep.
  inSubstepListeners_ = true;
  if (timeListeners_) {
    const auto start = std::chrono::steady_clock::now();
    listeners_.Notify(dt);
    listenerSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  } else {
    listeners_.Notify(dt);
  }
  inSubstepListeners_ = false;
  for (size_t i = 0; i < joints_.size(); ++i)
    if (Joint* j = joints_[i].get()) j->PrepareSubstep(dt);
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (Rigidbody* b = bodies_[i].get()) b->ApplyForcesAndDrag(dt);

  // One Bullet step of exactly dt; we do the substepping ourselves to run listeners in between.
  dynamics().stepSimulation(dt, 0, dt);

  for (size_t i = 0; i < bodies_.size(); ++i)
    if (Rigidbody* b = bodies_[i].get()) b->EndSubstep();
  // Bullet refreshes boxes at the start of a step; queries between steps need them current.
  dynamics().updateAabbs();
  // Read after each substep, since the next Bullet step updates the same contact manifolds.
  contacts_.Collect(bullet_.dispatcher(), lookup_);
}

void PhysicsWorld::SceneUnloading(Scene& scene) {
  auto inScene = [&](const Component& c) { return &c.gameObject().scene() == &scene; };
  // Constraints refer to bodies, and bodies to their colliders' shapes: undo in that order.
  for (size_t i = 0; i < joints_.size(); ++i)
    if (Joint* j = joints_[i].get(); j && inScene(*j)) j->Disconnect();
  for (size_t i = 0; i < joints_.size(); ++i)
    if (Joint* j = joints_[i].get(); j && j->connected()) {
      // A joint elsewhere that holds a body of this scene.
      if (Rigidbody* other = j->connectedBody(); other && inScene(*other)) j->Disconnect();
    }
  // False keeps the released colliders from being placed again as static ones in a scene that is
  // going away.
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (Rigidbody* b = bodies_[i].get(); b && inScene(*b)) b->Teardown(false);
  for (size_t i = 0; i < colliders_.size(); ++i)
    if (Collider* c = colliders_[i].get(); c && inScene(*c)) c->Unplace();
}

}  // namespace bw
