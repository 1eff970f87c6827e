/*
 * Keeps a working copy of a mesh so that single vertices can change height without recomputing the
 * whole surface. Take copies the vertices, joins the triangles of the submeshes and indexes which
 * triangles surround each vertex. SetLocalHeight changes the copy and queues the vertex; the mesh
 * itself sees nothing until Commit, which writes the queued vertices and renews the normals around
 * them.
 */
#include "game/terrain/SurfaceMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshFilter.h"

namespace bw::game {

SurfaceFrame SurfaceFrame::Of(const Transform& t) {
  SurfaceFrame f;
  f.position = t.position();
  f.rotation = t.rotation();
  f.inverse = Quaternion::Inverse(f.rotation);
  f.scale = t.lossyScale();
  return f;
}

Vector3 SurfaceFrame::ToLocal(Vector3 world) const {
  const Vector3 v = inverse * (world - position);
  // An axis scaled to 0 has no inverse; it gives 0 so that no infinity or NaN gets out.
  auto div = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
  return {div(v.x, scale.x), div(v.y, scale.y), div(v.z, scale.z)};
}

float SurfaceFrame::minScale() const {
  return std::min({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

bool SurfaceMesh::Take(MeshFilter& filter, const SurfaceFrame& frame) {
  Mesh& mesh = filter.mesh();
  if (mesh.vertexCount() == 0) return false;
  filter_ = &filter;
  vertices_ = mesh.vertices();
  startHeights_.resize(vertices_.size());
  for (size_t i = 0; i < vertices_.size(); ++i) startHeights_[i] = frame.ToWorld(vertices_[i]).y;
  triangles_.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s)
    for (std::uint32_t i : mesh.triangles(s)) triangles_.push_back(i);
  // Drops a trailing partial triangle: 8 indices become 6.
  triangles_.resize(triangles_.size() / 3 * 3);
  // Corners are counted one slot ahead, so the running sum turns counts into offsets: counts 2, 0,
  // 3 give 0, 2, 2, 5. Vertex i then owns corners_ from cornerStart_[i] up to, not including,
  // cornerStart_[i + 1].
  cornerStart_.assign(vertices_.size() + 1, 0);
  for (std::uint32_t i : triangles_)
    if (i < vertices_.size()) ++cornerStart_[i + 1];
  for (size_t i = 1; i < cornerStart_.size(); ++i) cornerStart_[i] += cornerStart_[i - 1];
  corners_.resize(static_cast<size_t>(cornerStart_.back()));
  // The next free slot per vertex, kept apart so cornerStart_ stays intact.
  std::vector<int> fill(cornerStart_.begin(), cornerStart_.end() - 1);
  for (size_t t = 0; t < triangles_.size(); ++t)
    if (triangles_[t] < vertices_.size()) corners_[static_cast<size_t>(fill[triangles_[t]]++)] = static_cast<int>(t / 3);
  stamp_.assign(vertices_.size(), 0);
  grid_.Build(vertices_);
  return true;
}

void SurfaceMesh::SetLocalHeight(int index, float y) {
  Vector3& v = vertices_[static_cast<size_t>(index)];
  if (v.y == y || !std::isfinite(y)) return;
  v.y = y;
  moved_.push_back(index);
}

void SurfaceMesh::RefreshNormal(int vertex, std::vector<Vector3>& normals) {
  // The same area-weighted mean of face normals the mesh computes for all its vertices.
  Vector3 n;
  const size_t count = vertices_.size();
  for (int k = cornerStart_[static_cast<size_t>(vertex)]; k < cornerStart_[static_cast<size_t>(vertex) + 1]; ++k) {
    const size_t t = static_cast<size_t>(corners_[static_cast<size_t>(k)]) * 3;
    const std::uint32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
    if (a >= count || b >= count || c >= count) continue;
    // The cross product is twice the face's area long, so summing it unnormalised gives the
    // weighting.
    n += Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
  }
  n = n.normalized();
  if (n == Vector3::zero()) n = Vector3::up();
  normals.push_back(n);
}

void SurfaceMesh::Commit() {
  if (moved_.empty() || !filter_) return;
  Mesh& mesh = filter_->mesh();
  if (mesh.vertexCount() != count()) {
    moved_.clear();
    return;  // the mesh was replaced under us; leave it alone
  }
  // A new number makes each vertex unvisited without clearing the array. Only when the counter
  // wraps to 0 must old stamps be wiped, as they could match again.
  if (++stampNow_ == 0) {
    std::fill(stamp_.begin(), stamp_.end(), 0);
    stampNow_ = 1;
  }
  // Every corner of a triangle round a moved vertex gets a new normal.
  std::vector<int> touched;
  for (int v : moved_) {
    mesh.MoveVertex(v, vertices_[static_cast<size_t>(v)]);
    for (int k = cornerStart_[static_cast<size_t>(v)]; k < cornerStart_[static_cast<size_t>(v) + 1]; ++k) {
      const size_t t = static_cast<size_t>(corners_[static_cast<size_t>(k)]) * 3;
      for (size_t j = 0; j < 3; ++j) {
        const std::uint32_t c = triangles_[t + j];
        if (c < stamp_.size() && stamp_[c] != stampNow_) {
          stamp_[c] = stampNow_;
          touched.push_back(static_cast<int>(c));
        }
      }
    }
  }
  moved_.clear();
  std::vector<Vector3> normals;
  normals.reserve(touched.size());
  for (int v : touched) RefreshNormal(v, normals);
  for (size_t i = 0; i < touched.size(); ++i) mesh.SetNormal(touched[i], normals[i]);
}

}  // namespace bw::game
