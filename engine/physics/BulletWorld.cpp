/*
 * Builds one Bullet dynamics world and sets its gravity, pair filter and material mixing. The
 * parts are created in dependency order, because the world and its broadphase are handed raw
 * pointers to objects the other members own. The destructor unlinks whatever is still registered
 * while those parts are alive.
 */
#include "engine/physics/BulletWorld.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PairFilter.h"
#include "engine/physics/TriggerGroundAlgorithm.h"

namespace bw {

namespace {
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return btScalar(0.5) * (a->getFriction() + b->getFriction());
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return btScalar(0.5) * (a->getRestitution() + b->getRestitution());
}
}  // namespace

// Both callbacks are Bullet globals, so setting them again for another world changes nothing.
// Surfaces with friction 0.6 and 0.2 meet at 0.4.
void BulletWorld::UseAveragedMaterials() {
  gCalculateCombinedFrictionCallback = &AverageFriction;
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
}

BulletWorld::BulletWorld(const LayerCollisionMatrix& layers) {
  UseAveragedMaterials();
  configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
  TriggerGroundAlgorithm::Register(*dispatcher_);
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  filter_ = std::make_unique<PairFilter>(layers);
  // The pair cache takes a raw pointer; filter_ owns the object.
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                         solver_.get(), configuration_.get());
  dynamics_->setGravity(btVector3(0, btScalar(-9.81), 0));
  // Static colliders are many (trees, rocks) and still; we update their boxes when they move.
  dynamics_->setForceUpdateAllAabbs(false);
}

BulletWorld::~BulletWorld() {
  // Whatever components left behind is not ours to delete, but must not stay linked.
  for (int i = dynamics_->getNumConstraints() - 1; i >= 0; --i)
    dynamics_->removeConstraint(dynamics_->getConstraint(i));
  auto& objects = dynamics_->getCollisionObjectArray();
  // Backwards, since each removal shrinks the array and a forward walk would skip entries.
  for (int i = objects.size() - 1; i >= 0; --i) dynamics_->removeCollisionObject(objects[i]);
}

}  // namespace bw
