#pragma once

#include <span>

#include "engine/core/Math.h"

namespace bw {

// The point at fraction t along a uniform Catmull-Rom spline through `points`. Every segment
// takes an equal share of t, whatever its length; the ends are reflected, unless the first and
// last points coincide, in which case the spline runs on smoothly round the loop. Past t = 1 the
// last segment's cubic simply continues beyond the last point.
//
// With fewer than two points there is no path: the single point, or the origin, comes back. A
// t that is not a number counts as 0, so a broken speed never puts a NaN into a transform.
Vector3 PathPoint(std::span<const Vector3> points, float t);

}  // namespace bw
