#pragma once

#include "engine/physics/QueryFilter.h"

class btCollisionObject;
class btBroadphaseProxy;

namespace bw {

class Collider;
class ColliderLookup;

// Turns what a Bullet query touched into one of our colliders, if the filter lets it through.
class HitAcceptor {
 public:
  HitAcceptor(const ColliderLookup& lookup, const QueryFilter& filter) : lookup_(lookup), filter_(filter) {}

  // Early out in the broadphase: objects that are a single collider can be judged already.
  bool MayHit(const btBroadphaseProxy& proxy) const;
  // `childIndex` names the compound child on a body, -1 when Bullet could not tell.
  Collider* Accept(const btCollisionObject& object, int childIndex) const;

 private:
  const ColliderLookup& lookup_;
  const QueryFilter& filter_;
};

}  // namespace bw
