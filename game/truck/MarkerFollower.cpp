/*
 * Moves a follower part of the way to its marker on each call. Follow also turns it and closes the
 * last stretch exactly, while Drift leaves the rotation alone.
 */
#include "game/truck/MarkerFollower.h"

#include "engine/core/Transform.h"

namespace bw::game {

void MarkerFollower::Follow(Transform& follower, const Transform& marker, float dt) {
  const Vector3 from = follower.position(), to = marker.position();
  if (from == to) return;
  if (Vector3::Distance(from, to) > kSnapDistance) {
    // At a dt of 0.02 the fraction is 0.1, so a gap of 1 shrinks to 0.9; from 0.2 upwards it is 1
    // and one call covers the whole gap.
    const float f = Fraction(dt);
    follower.SetPosition(Vector3::Lerp(from, to, f));
    follower.SetRotation(Quaternion::Slerp(follower.rotation(), marker.rotation(), f));
  } else {
    follower.SetPositionAndRotation(to, marker.rotation());
  }
}

void MarkerFollower::Drift(Transform& follower, const Transform& marker, float dt) {
  follower.SetPosition(Vector3::Lerp(follower.position(), marker.position(), Fraction(dt)));
}

}  // namespace bw::game
