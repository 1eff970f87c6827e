/*
 * Tests points against a rectangle; zero width or height contains none.
 */
#include "engine/ui/Rect.h"

namespace bw {

bool Rect::Contains(Vector2 point) const {
  return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

}  // namespace bw
