#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace bw::game {

// A deformable mud surface (tagged "Wheel"). Wheels push into it; each push is remembered so
// the surface can press its vertices.
class VertexEditer : public ComponentOf<VertexEditer> {
 public:
  Ref<Transform> mywhel;  // the wheel of the last push
  float performer = 0;
  float radius = 0;
  Vector3 tpos;
  int pushes = 0;

  void ApplyMud(Transform& other, float speed, float performance, float radiuss);
};

}  // namespace bw::game
