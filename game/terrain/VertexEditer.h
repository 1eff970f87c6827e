#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/terrain/SurfaceMesh.h"

namespace bw::game {

// A deformable mud surface (tagged "Wheel"). A wheel's push presses the vertex nearest to the
// wheel down to the bottom of the tyre and raises a ridge just ahead of it; pressed mud stays.
class VertexEditer : public ComponentOf<VertexEditer> {
 public:
  // A vertex this far below where it started takes no more pressing.
  static constexpr float kPressFloor = 0.25f;
  // The ridge reaches this far (local) from the pressed vertex and stops this high.
  static constexpr float kRidgeReach = 1.f;
  static constexpr float kRidgeCap = 0.65f;

  Ref<Transform> mywhel;  // the wheel of the last push
  int currentVertex = -1;
  float performer = 0;
  float radius = 0;
  Vector3 tpos;
  int pushes = 0;
  // Off, every vertex is visited for each push: the reference the bucketed search must equal.
  bool useGrid = true;

  void Start() override;
  void ApplyMud(Transform& other, float speed, float performance, float radiuss);
  void effectMud(int x, float speed);

  const SurfaceMesh& surface() const { return surface_; }
  // The first vertex in array order of those whose world position is nearest to `world`.
  int NearestVertex(Vector3 world) const;

 private:
  void Press(const SurfaceFrame& frame);
  void Ridge(const SurfaceFrame& frame, int pressed, Vector3 forward, int i);

  SurfaceMesh surface_;  // empty until Start
};

}  // namespace bw::game
