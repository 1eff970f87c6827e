#include "game/terrain/VertexEditWater.h"

#include "engine/physics/BoxCollider.h"

namespace bw::game {

void VertexEditWater::ApplyMud(Transform& other, float /*speed*/, float performance, BoxCollider* box) {
  mywhel = &other;
  myColer = box;
  performer = performance;
  ++pushes;
}

}  // namespace bw::game
