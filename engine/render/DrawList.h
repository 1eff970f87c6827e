#pragma once

#include <cstddef>
#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "engine/render/GpuMesh.h"

namespace bw {

class GlProgram;
class Material;

// One thing to draw this frame. The mesh and program belong to the renderer's caches and stay
// valid for the frame the list is drawn in; lists are rebuilt every frame.
struct DrawItem {
  const GpuMesh* mesh = nullptr;
  GpuMesh::Range range;
  const GlProgram* program = nullptr;
  std::shared_ptr<Material> material;
  glm::mat4 model{1.f};
  bool worldSpace = false;  // streamed geometry already in world space: no model matrix
  float distance = 0.f;     // from the camera, for blending order
};

// A frame's draws in the order they go to the GPU, folded into as few calls as possible:
// neighbours with the same program, material, mesh and range become one instanced call, and
// neighbouring ranges of one mesh under one matrix (a static batch's visible members) one range.
class DrawList {
 public:
  struct Run {
    size_t item = 0;  // the first item: its program, material and mesh
    GpuMesh::Range range;
    int instances = 1;
    size_t firstInstance = 0;
  };

  void Clear();
  void Add(DrawItem item) { items_.push_back(std::move(item)); }
  bool empty() const { return items_.empty(); }

  // Grouped by program, then material, then mesh, to save state changes (shadow casters).
  void SortByState();
  // Opaque geometry seen by the camera: nearest first in distance bands of `band` metres, so the
  // depth test rejects hidden pixels before they are shaded (most of a software rasteriser's
  // frame), and by state within a band so neighbours still fold into one call.
  void SortNearFirstByState(float band);
  // Blended geometry: farthest first, so nearer layers blend over farther ones.
  void SortBackToFront();
  // Folds the sorted items into runs and appends each run's model matrices to `instances`.
  void BuildRuns(std::vector<glm::mat4>& instances);

  const std::vector<DrawItem>& items() const { return items_; }
  const std::vector<Run>& runs() const { return runs_; }

 private:
  std::vector<DrawItem> items_;
  std::vector<Run> runs_;
};

}  // namespace bw
