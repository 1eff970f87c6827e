#pragma once

#include "engine/core/Math.h"

namespace bw {

// An axis-aligned rectangle in canvas pixels: x right, y up, (x, y) is the bottom-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  // Half-open, so a point on the edge shared by two neighbouring controls belongs to one only.
  bool Contains(Vector2 point) const;
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool operator==(const Rect&) const = default;
};

}  // namespace bw
