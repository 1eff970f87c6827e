#pragma once

class btCollisionDispatcher;

namespace bw {

// A trigger (a shape that only reports overlaps) against ground made of triangles (a terrain or
// a mesh) needs one touching triangle, not every contact under it: a box sunk into the ground
// would otherwise cost a penetration solve per triangle beneath it, every substep. Pairs with a
// trigger stop at the first triangle they touch; solid pairs collide as Bullet always does.
class TriggerGroundAlgorithm {
 public:
  // Puts the trigger-aware choice in place for every convex shape against triangle ground.
  static void Register(btCollisionDispatcher& dispatcher);
};

}  // namespace bw
