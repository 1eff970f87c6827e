#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/ColliderLookup.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicMaterialLibrary.h"
#include "engine/physics/SubstepListeners.h"

class btDiscreteDynamicsWorld;

namespace bw {

class Collider;
class Joint;
class Rigidbody;

// A world's physics: the Bullet world and every body, collider and joint in it. It is made on
// first use and steps after each FixedUpdate pass:
//   1. static colliders, bodies and joints catch up with their Transforms and settings;
//   2. each of the N substeps (dt / N): kinematic bodies move, substep listeners run, forces and
//      drag are applied, Bullet steps, dynamic bodies write their Transforms, contacts are read;
//   3. trigger and collision events go out.
class PhysicsWorld : public WorldService {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The world's physics, made if there is none yet.
  static PhysicsWorld& Of(World& world);
  // Null when the world never used physics; for paths that must not create it.
  static PhysicsWorld* Find(World& world);

  int substeps() const { return substeps_; }
  void SetSubsteps(int n) { substeps_ = n < 1 ? 1 : n; }
  Vector3 gravity() const { return gravity_; }
  void SetGravity(Vector3 g);
  PhysicMaterialLibrary& materials() { return materials_; }
  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool LayersIgnored(int a, int b) const { return layers_.Ignored(a, b); }

  template <class T>
  void AddSubstepListener(T& component) {
    listeners_.Add(component);
  }
  void RemoveSubstepListener(const Component& component) { listeners_.Remove(component); }
  // True while substep listeners run: forces added then act on that substep only.
  bool inSubstepListeners() const { return inSubstepListeners_; }
  // Benchmarks: sums the time substep listeners (the wheels) take, in seconds, while asked to.
  void TimeListeners(bool on) { timeListeners_ = on; }
  double listenerSeconds() const { return listenerSeconds_; }
  void ResetListenerTime() { listenerSeconds_ = 0; }

  // ---- Used by the physics components. ----
  btDiscreteDynamicsWorld& dynamics() { return bullet_.dynamics(); }
  ColliderLookup& lookup() { return lookup_; }
  // Steps walk these lists by index while callbacks run, so leaving clears a slot; slots are
  // dropped at the start of the next step.
  void Register(Collider& c);
  void Register(Rigidbody& b);
  void Register(Joint& j);
  void Unregister(const Collider& c);
  void Unregister(const Rigidbody& b);
  void Unregister(const Joint& j);
  // Counts bodies joining and leaving, so colliders know when to look for theirs again.
  unsigned bodyGeneration() const { return bodyGeneration_; }
  void BodiesChanged() { ++bodyGeneration_; }
  // A body is leaving or its frame moved: the constraints on it go (and reconnect later).
  void ReleaseJointsOf(const Rigidbody& body);

  void FixedStep(float dt) override;
  void SceneUnloading(Scene& scene) override;

 private:
  void Compact();
  void Substep(int index, float dt);

  LayerCollisionMatrix layers_;
  BulletWorld bullet_;
  ColliderLookup lookup_;
  ContactTracker contacts_;
  SubstepListeners listeners_;
  PhysicMaterialLibrary materials_;
  std::vector<Ref<Collider>> colliders_;
  std::vector<Ref<Rigidbody>> bodies_;
  std::vector<Ref<Joint>> joints_;
  int substeps_ = 4;
  unsigned bodyGeneration_ = 0;
  Vector3 gravity_{0.f, -9.81f, 0.f};
  bool inSubstepListeners_ = false;
  bool timeListeners_ = false;
  double listenerSeconds_ = 0;
};

}  // namespace bw
