/*
 * Stores one bitmask per layer, where a set bit means the two layers collide. Layers out of range
 * change nothing and count as not ignored.
 */
#include "engine/physics/LayerCollisionMatrix.h"

namespace bw {

namespace {
bool ValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
}  // namespace

LayerCollisionMatrix::LayerCollisionMatrix() { collidesWith_.fill(kAllLayers); }

void LayerCollisionMatrix::SetIgnored(int a, int b, bool ignored) {
  if (!ValidLayer(a) || !ValidLayer(b)) return;
  // Ignoring 2 and 5 clears bit 5 in row 2 and bit 2 in row 5, which keeps the matrix symmetric.
  auto set = [&](int row, int column) {
    if (ignored)
      collidesWith_[row] &= ~(1u << column);
    else
      collidesWith_[row] |= 1u << column;
  };
  set(a, b);
  set(b, a);
}

bool LayerCollisionMatrix::Ignored(int a, int b) const {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return (collidesWith_[a] & (1u << b)) == 0;
}

}  // namespace bw
