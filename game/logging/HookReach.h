#pragma once

#include "engine/core/Math.h"

namespace bw {
class Transform;
}

namespace bw::game {

// Where a tree stands as the crane sees it: its distance from the hook point and how far it is
// off the hook's forward axis. The search, the markers and the winch each draw their own
// bounds in these two numbers.
struct HookReach {
  static constexpr float kSearchDistance = 25.f;  // the search marks only trees nearer than this
  static constexpr float kMarkerDistance = 20.f;  // a marker drops itself beyond this
  static constexpr float kMaxAngle = 75.f;        // degrees off the hook's facing, for all three
  static constexpr float kSnapDistance = 3.f;     // the winch lets go of a tree nearer than this
  static constexpr float kCableDistance = 25.f;   // ...or farther than this

  float distance = 0.f;
  float angle = 0.f;  // degrees, 0..180

  static HookReach Of(const Transform& hook, Vector3 tree);

  // Both bounds are strict: a tree at exactly 25 units or 75 degrees gets no marker.
  bool Searchable() const { return distance < kSearchDistance && angle < kMaxAngle; }
  bool MarkerLost() const { return distance > kMarkerDistance || angle > kMaxAngle; }
  bool CableLetsGo() const {
    return distance < kSnapDistance || distance > kCableDistance || angle > kMaxAngle;
  }
};

}  // namespace bw::game
