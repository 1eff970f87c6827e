#include "game/terrain/VertexEditer.h"

namespace bw::game {

void VertexEditer::ApplyMud(Transform& other, float /*speed*/, float performance, float radiuss) {
  mywhel = &other;
  performer = performance;
  radius = radiuss;
  tpos = other.position();
  ++pushes;
}

}  // namespace bw::game
