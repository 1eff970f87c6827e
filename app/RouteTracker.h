#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace bw::app {

// Follows a path of waypoints in the ground plane by pure pursuit: it aims at the point a
// look-ahead distance further along the path than the truck, and steers on the arc through it.
// Past the last waypoint the path goes on straight, so the truck drives through the finish.
class RouteTracker {
 public:
  // The path runs from `start` (where the truck stands) through the waypoints in order.
  RouteTracker(Vector3 start, const std::vector<Vector3>& waypoints);

  // Moves on to the next segment once the truck is abreast of a waypoint.
  void Update(Vector3 position);

  // Steering angle in degrees, positive to the right, for a truck with this wheelbase (metres).
  float SteerAngle(Vector3 position, Vector3 forward, float wheelbase, float lookahead) const;
  // The point `lookahead` metres along the path from the truck's nearest point on it.
  Vector3 AimPoint(Vector3 position, float lookahead) const;
  // The segment the truck is on: from point segment() to segment() + 1, point 0 being the start.
  std::size_t segment() const { return segment_; }

 private:
  // Where the truck lies along the current segment: 0 at its start, 1 at its end.
  float Along(Vector3 position) const;

  std::vector<Vector3> points_;  // start and waypoints, flattened to the ground plane
  std::size_t segment_ = 0;
};

}  // namespace bw::app
