#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/terrain/VertexGrid.h"

namespace bw {
class MeshFilter;
}

namespace bw::game {

// A surface object's pose as a plain affine map, read once per push, so the many vertex
// transforms of one push need no walk up the hierarchy.
struct SurfaceFrame {
  Vector3 position;
  Quaternion rotation;
  Quaternion inverse;
  Vector3 scale = Vector3::one();

  static SurfaceFrame Of(const Transform& t);
  Vector3 ToWorld(Vector3 local) const { return position + rotation * Vector3::Scale(scale, local); }
  Vector3 ToLocal(Vector3 world) const;
  // The least stretch from local to world along any axis: a local distance times this never
  // exceeds the world distance, however the surface is turned.
  float minScale() const;
};

// The editable copy of a deformable surface's mesh: its vertices, each vertex's starting world
// height, a grid for finding vertices by place, and the triangles round each vertex so moving a
// few vertices refreshes only their normals. Moves are written to the drawn mesh by Commit.
class SurfaceMesh {
 public:
  // False (and nothing taken) when the filter has no vertices.
  bool Take(MeshFilter& filter, const SurfaceFrame& frame);
  bool ready() const { return !vertices_.empty(); }

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<float>& startHeights() const { return startHeights_; }
  const VertexGrid& grid() const { return grid_; }
  int count() const { return static_cast<int>(vertices_.size()); }

  void SetLocalHeight(int index, float y);
  // Writes the moved vertices and their neighbours' normals to the mesh.
  void Commit();

 private:
  void RefreshNormal(int vertex, std::vector<Vector3>& normals);

  Ref<MeshFilter> filter_;
  std::vector<Vector3> vertices_;
  std::vector<float> startHeights_;
  std::vector<std::uint32_t> triangles_;
  // Triangles round each vertex, as offsets into triangles_ (CSR).
  std::vector<int> cornerStart_;
  std::vector<int> corners_;
  std::vector<int> moved_;
  std::vector<std::uint32_t> stamp_;
  std::uint32_t stampNow_ = 0;
  VertexGrid grid_;
};

}  // namespace bw::game
