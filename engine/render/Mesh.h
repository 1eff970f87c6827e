#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace bw {

// Geometry: per-vertex positions, normals, texture coordinates and colours, and one index list
// per submesh (a renderer's material i draws submesh i). Triangles wind clockwise seen from their
// front, as the engine's left-handed convention has it; back faces are not drawn.
//
// Every write bumps version(), which is how the renderer knows to upload the mesh again.
class Mesh {
 public:
  Mesh();
  explicit Mesh(std::string name);
  // A copy is a new mesh with its own identity (and so its own GPU buffers).
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh&) = delete;

  std::string name;

  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<Vector3>& normals() const { return normals_; }
  const std::vector<Vector2>& uv() const { return uv_; }
  const std::vector<Color>& colors() const { return colors_; }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  // Setting the positions recomputes the bounds, so culling never works from a stale box.
  void SetVertices(std::vector<Vector3> vertices);
  // Optional streams: empty, or one entry per vertex (missing entries draw as defaults:
  // normal up, uv zero, colour white).
  void SetNormals(std::vector<Vector3> normals);
  void SetUVs(std::vector<Vector2> uv);
  void SetColors(std::vector<Color> colors);

  int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
  void SetSubMeshCount(int count);
  // Three indices per triangle. Grows the submesh count when needed.
  void SetTriangles(std::vector<std::uint32_t> indices, int submesh = 0);
  const std::vector<std::uint32_t>& triangles(int submesh = 0) const;
  int triangleCount() const;  // over all submeshes

  // In-place edits of single vertices (deforming ground). They grow the bounds to take the moved
  // point in, and mark a span of vertices for the GPU copy to refresh alone, so an edited mesh
  // costs one ranged upload a frame however many vertices moved.
  void MoveVertex(int index, Vector3 position);
  void SetNormal(int index, Vector3 normal);
  // The vertices edited since the version editsBase(): [first, end). Empty after any other write.
  struct EditedSpan {
    int first = 0;
    int end = 0;
    bool empty() const { return end <= first; }
  };
  EditedSpan editedSpan() const { return edited_; }
  std::uint64_t editsBase() const { return editsBase_; }
  // Called by the GPU copy once it holds every edit so far.
  void ClearEditedSpan();

  const Bounds& bounds() const { return bounds_; }
  void RecalculateBounds();
  // Smooth normals: each vertex gets the area-weighted mean of its triangles' face normals.
  void RecalculateNormals();
  void Clear();

  // Identity for GPU caches: unique in the process, never reused.
  std::uint64_t id() const { return id_; }
  std::uint64_t version() const { return version_; }

 private:
  void Changed() {
    ++version_;
    editsBase_ = version_;
    edited_ = {};
  }
  void Edited(int index);

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<std::vector<std::uint32_t>> submeshes_;
  Bounds bounds_;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
  std::uint64_t editsBase_ = 1;
  EditedSpan edited_;
};

}  // namespace bw
