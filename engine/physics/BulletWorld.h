#pragma once

#include <memory>

#include "engine/core/Math.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btConstraintSolver;
class btDiscreteDynamicsWorld;

namespace bw {

class LayerCollisionMatrix;
class PairFilter;

// Bullet's collision and dynamics pipeline for one world, configured the way the engine expects:
// our own pair filter, no automatic damping, and bounding boxes updated only for what moves.
class BulletWorld {
 public:
  explicit BulletWorld(const LayerCollisionMatrix& layers);
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
  btCollisionDispatcher& dispatcher() { return *dispatcher_; }

  // Friction and bounciness of two surfaces in contact are averaged, as the engine's materials
  // combine by default (Bullet multiplies). This is a Bullet-wide setting; it is the same for
  // every world.
  static void UseAveragedMaterials();

 private:
  std::unique_ptr<btCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<PairFilter> filter_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;  // last: it refers to all of the above
};

}  // namespace bw
