#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Bounds.h"
#include "game/terrain/SurfaceMesh.h"

namespace bw {
class BoxCollider;
}

namespace bw::game {

// A water surface (tagged "Water") that swells round the truck body wading through it and
// settles again wherever the body has gone.
class VertexEditWater : public ComponentOf<VertexEditWater> {
 public:
  static constexpr float kSwell = 0.35f;

  Ref<Transform> mywhel;
  Ref<BoxCollider> myColer;
  int currentVertex = -1;
  float performer = 0;
  int pushes = 0;

  void Start() override;
  void ApplyMud(Transform& other, float speed, float performance, BoxCollider* box);

  const SurfaceMesh& surface() const { return surface_; }
  // The world box a box collider takes up (its local box through its object's pose).
  static Bounds WorldBox(const BoxCollider& box);

 private:
  SurfaceMesh surface_;  // empty until Start
};

}  // namespace bw::game
