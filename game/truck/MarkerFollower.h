#pragma once

#include <algorithm>

namespace bw {
class Transform;
}

namespace bw::game {

// Eases a moving scene node after a marker: each frame it covers a fraction min(1, 5 × frame
// time) of what is left, so it sets off quickly and settles softly.
class MarkerFollower {
 public:
  static constexpr float kRate = 5.f;
  // Closer than this the follower snaps onto the marker rather than creeping up on it forever.
  static constexpr float kSnapDistance = 0.05f;

  static float Fraction(float dt) { return std::min(1.f, kRate * dt); }
  // Position and rotation, snapping the last stretch (the driver's hand).
  static void Follow(Transform& follower, const Transform& marker, float dt);
  // Position only (the passenger's gaze point).
  static void Drift(Transform& follower, const Transform& marker, float dt);
};

}  // namespace bw::game
