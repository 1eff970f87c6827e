/*
 * Makes a convex shape's pass over triangle ground stop testing once one triangle touches, when
 * either side of the pair has no contact response. Registration puts two create functions, one per
 * body order, into the dispatcher's table, and these pick the algorithm when a pair needs one. On
 * each pass the trigger algorithm empties its manifold, resets the callback's touch flag and walks
 * the triangles near the convex shape. The callback and the result must write to the same
 * manifold, because the touch flag is set from the points found there.
 */
#include "engine/physics/TriggerGroundAlgorithm.h"

#include <new>

#include <BulletCollision/CollisionDispatch/btConvexConcaveCollisionAlgorithm.h>
#include <btBulletCollisionCommon.h>

#include "engine/physics/ContactTracker.h"

namespace bw {

namespace {

// Touching as the contact tracker counts it.
constexpr btScalar kTouchDistance = ContactTracker::kTouchDistance;

bool IsTrigger(const btCollisionObjectWrapper* w) { return !w->getCollisionObject()->hasContactResponse(); }

// Bullet's per-triangle test, skipped once any triangle has touched in this pass.
class FirstTouchCallback : public btConvexTriangleCallback {
 public:
  using btConvexTriangleCallback::btConvexTriangleCallback;
  // The triangle walk itself runs on after a touch, but each remaining triangle costs only the
  // flag check. A point farther off than the touch distance does not end the search, since a later
  // triangle may really touch.
  void processTriangle(btVector3* triangle, int partId, int triangleIndex) override {
    if (touched_) return;
    btConvexTriangleCallback::processTriangle(triangle, partId, triangleIndex);
    for (int i = 0, n = m_manifoldPtr->getNumContacts(); i < n; ++i)
      if (m_manifoldPtr->getContactPoint(i).getDistance() <= kTouchDistance) {
        touched_ = true;
        return;
      }
  }
  // Needed before every walk: the callback outlives the pass, so a flag left set would make the
  // next pass skip every triangle and report no touch.
  void Begin() { touched_ = false; }

 private:
  bool touched_ = false;
};

ATTRIBUTE_ALIGNED16(class) TriggerGround : public btActivatingCollisionAlgorithm {
 public:
  BT_DECLARE_ALIGNED_ALLOCATOR();
  TriggerGround(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                const btCollisionObjectWrapper* body1, bool swapped)
      : btActivatingCollisionAlgorithm(ci, body0, body1), callback_(ci.m_dispatcher1, body0, body1, swapped),
        swapped_(swapped) {}

  void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                        const btDispatcherInfo& info, btManifoldResult* result) override {
    const btCollisionObjectWrapper* convex = swapped_ ? body1 : body0;
    const btCollisionObjectWrapper* ground = swapped_ ? body0 : body1;
    if (!ground->getCollisionShape()->isConcave() || !convex->getCollisionShape()->isConvex()) return;
    const auto* concave = static_cast<const btConcaveShape*>(ground->getCollisionShape());
    btPersistentManifold* manifold = callback_.m_manifoldPtr;
    // Only this pass's points: a point kept from the last one must not stand in for a touch now.
    manifold->clearManifold();
    result->setPersistentManifold(manifold);
    // Works out the convex shape's box in the ground's space, widened by the margin, so it must
    // run before the box is read for the walk below.
    callback_.setTimeStepAndCounters(concave->getMargin(), info, convex, ground, result);
    manifold->setBodies(convex->getCollisionObject(), ground->getCollisionObject());
    callback_.Begin();
    concave->processAllTriangles(&callback_, callback_.getAabbMin(), callback_.getAabbMax());
    result->refreshContactPoints();
    // The wrappers belong to the current dispatch call, so the callback must not keep pointers to
    // them.
    callback_.clearWrapperData();
  }
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    // The full step fraction: this pair never shortens a body's motion.
    return btScalar(1);
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (callback_.m_manifoldPtr) manifolds.push_back(callback_.m_manifoldPtr);
  }

 private:
  // Holds the manifold from construction to destruction, so it lives as long as this algorithm.
  FirstTouchCallback callback_;
  bool swapped_;
};

// Chooses per pair: the first-touch test when either side is a trigger, Bullet's own otherwise.
struct CreateFunc : btCollisionAlgorithmCreateFunc {
  explicit CreateFunc(bool swappedPair) { m_swapped = swappedPair; }
  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                 const btCollisionObjectWrapper* body0,
                                                 const btCollisionObjectWrapper* body1) override {
    if (IsTrigger(body0) || IsTrigger(body1)) {
      // Not from the dispatcher's pool, whose blocks are sized for Bullet's own algorithms; the
      // dispatcher frees what is not from its pool with btAlignedFree.
      void* mem = btAlignedAlloc(sizeof(TriggerGround), 16);
      return new (mem) TriggerGround(ci, body0, body1, m_swapped);
    }
    void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(btConvexConcaveCollisionAlgorithm));
    return new (mem) btConvexConcaveCollisionAlgorithm(ci, body0, body1, m_swapped);
  }
};

}  // namespace

void TriggerGroundAlgorithm::Register(btCollisionDispatcher& dispatcher) {
  // Static because the dispatcher keeps these pointers rather than copies.
  static CreateFunc straight(false), swapped(true);
  for (int ground : {int(TERRAIN_SHAPE_PROXYTYPE), int(TRIANGLE_MESH_SHAPE_PROXYTYPE)})
    for (int convex = 0; convex < CONCAVE_SHAPES_START_HERE; ++convex) {
      if (!btBroadphaseProxy::isConvex(convex)) continue;
      dispatcher.registerCollisionCreateFunc(convex, ground, &straight);
      // With terrain as body0 and a box as body1 this entry is used, and its swapped flag makes
      // body1 the convex side.
      dispatcher.registerCollisionCreateFunc(ground, convex, &swapped);
    }
}

}  // namespace bw
