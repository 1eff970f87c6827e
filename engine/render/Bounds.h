#pragma once

#include "engine/core/Math.h"

namespace bw {

// An axis-aligned box: what culling tests and what a mesh reports as its extent.
struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size

  Bounds() = default;
  Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

  Vector3 size() const { return extents * 2.f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(Vector3 lo, Vector3 hi);
  // Grows the box just enough to hold the point or the other box.
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& other);
  bool Contains(Vector3 point) const;
  bool Intersects(const Bounds& other) const;
  bool operator==(const Bounds&) const = default;
};

}  // namespace bw
