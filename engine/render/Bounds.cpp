/*
 * Works on a box through its low and high corners, which are derived from centre and half size on
 * demand; SetMinMax converts back. Both tests include the faces, so boxes that only touch
 * intersect.
 */
#include "engine/render/Bounds.h"

#include <algorithm>

namespace bw {

namespace {
Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
}  // namespace

// Corners at 2 and 6 give centre 4 and extent 2. The corners are not reordered: lo above hi gives
// negative extents and a box that contains no point.
void Bounds::SetMinMax(Vector3 lo, Vector3 hi) {
  center = (lo + hi) * 0.5f;
  extents = (hi - lo) * 0.5f;
}

void Bounds::Encapsulate(Vector3 point) { SetMinMax(Min(min(), point), Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) { SetMinMax(Min(min(), other.min()), Max(max(), other.max())); }

bool Bounds::Contains(Vector3 p) const {
  const Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& o) const {
  const Vector3 alo = min(), ahi = max(), blo = o.min(), bhi = o.max();
  return alo.x <= bhi.x && ahi.x >= blo.x && alo.y <= bhi.y && ahi.y >= blo.y && alo.z <= bhi.z &&
         ahi.z >= blo.z;
}

}  // namespace bw
