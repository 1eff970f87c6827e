#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace bw {
class BoxCollider;
}

namespace bw::game {

// A water surface (tagged "Water") that the truck body pushes as it wades through.
class VertexEditWater : public ComponentOf<VertexEditWater> {
 public:
  Ref<Transform> mywhel;
  Ref<BoxCollider> myColer;
  float performer = 0;
  int pushes = 0;

  void ApplyMud(Transform& other, float speed, float performance, BoxCollider* box);
};

}  // namespace bw::game
