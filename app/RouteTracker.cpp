#include "app/RouteTracker.h"

#include <algorithm>
#include <cmath>

namespace bw::app {

namespace {

Vector3 Flat(Vector3 v) { return {v.x, 0.f, v.z}; }

}  // namespace

RouteTracker::RouteTracker(Vector3 start, const std::vector<Vector3>& waypoints) {
  points_.push_back(Flat(start));
  for (Vector3 w : waypoints) {
    // A waypoint on top of the one before would make a segment with no direction.
    if (Vector3::Distance(Flat(w), points_.back()) > 0.01f) points_.push_back(Flat(w));
  }
  // A route whose only point is where the truck stands still points straight ahead.
  if (points_.size() == 1) points_.push_back(points_.back() + Vector3(0, 0, 1));
}

float RouteTracker::Along(Vector3 position) const {
  const Vector3 a = points_[segment_], b = points_[segment_ + 1];
  const Vector3 ab = b - a;
  return Vector3::Dot(Flat(position) - a, ab) / Vector3::Dot(ab, ab);
}

void RouteTracker::Update(Vector3 position) {
  while (segment_ + 2 < points_.size() && Along(position) >= 1.f) ++segment_;
}

Vector3 RouteTracker::AimPoint(Vector3 position, float lookahead) const {
  const Vector3 a = points_[segment_], b = points_[segment_ + 1];
  const float t = Along(position);
  // Beyond the end: straight on in the last segment's direction.
  if (segment_ + 2 == points_.size() && t >= 1.f) return a + (b - a) * t + (b - a).normalized() * lookahead;
  Vector3 from = a + (b - a) * std::clamp(t, 0.f, 1.f);
  float left = lookahead;
  for (std::size_t i = segment_ + 1; i < points_.size(); ++i) {
    const float length = Vector3::Distance(from, points_[i]);
    if (length >= left) return from + (points_[i] - from) * (left / length);
    left -= length;
    from = points_[i];
  }
  const Vector3 last = points_.back() - points_[points_.size() - 2];
  return from + last.normalized() * left;
}

float RouteTracker::SteerAngle(Vector3 position, Vector3 forward, float wheelbase, float lookahead) const {
  const Vector3 to = AimPoint(position, lookahead) - Flat(position);
  const Vector3 heading = Flat(forward).normalized();
  const float distance = to.magnitude();
  if (distance < 1e-3f || heading.magnitude() < 1e-3f) return 0.f;
  // x is right of z (left-handed, y up): a positive sine means the aim point lies to the right.
  const float sine = (heading.z * to.x - heading.x * to.z) / distance;
  // Behind the truck the arc formula turns the wrong way round; turn fully towards it instead.
  if (Vector3::Dot(heading, to) < 0.f) return sine >= 0.f ? 90.f : -90.f;
  return std::atan(2.f * wheelbase * sine / distance) * 180.f / 3.14159265f;
}

}  // namespace bw::app
