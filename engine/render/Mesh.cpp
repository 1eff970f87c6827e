/*
 * Stores geometry and tracks which part of it has changed since a version that a GPU copy may
 * hold. Whole-stream setters go through Changed, which drops the edited span and moves editsBase_
 * to the new version. MoveVertex and SetNormal go through Edited, which widens the span and leaves
 * editsBase_ where it was. A cache holding version editsBase_ can therefore refresh the span
 * alone, then call ClearEditedSpan to begin the next one.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace bw {

namespace {
std::uint64_t NextMeshId() {
  static std::uint64_t next = 0;
  return ++next;
}
// triangles() returns a reference, so an out-of-range submesh needs an empty list that outlives
// the call.
const std::vector<std::uint32_t> kNoIndices;
}  // namespace

Mesh::Mesh() : submeshes_(1), id_(NextMeshId()) {}

Mesh::Mesh(std::string name_) : Mesh() { name = std::move(name_); }

Mesh::Mesh(const Mesh& other)
    : name(other.name),
      vertices_(other.vertices_),
      normals_(other.normals_),
      uv_(other.uv_),
      colors_(other.colors_),
      submeshes_(other.submeshes_),
      bounds_(other.bounds_),
      id_(NextMeshId()) {}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  RecalculateBounds();
  Changed();
}

void Mesh::MoveVertex(int index, Vector3 position) {
  if (index < 0 || index >= vertexCount()) return;
  vertices_[static_cast<size_t>(index)] = position;
  // Encapsulate only grows the box, so moving a vertex inward leaves it larger than needed until
  // RecalculateBounds runs.
  bounds_.Encapsulate(position);
  Edited(index);
}

void Mesh::SetNormal(int index, Vector3 normal) {
  if (index < 0 || index >= vertexCount()) return;
  // A mesh without normals draws them as up; give it the stream before editing one entry.
  if (normals_.size() != vertices_.size()) normals_.resize(vertices_.size(), Vector3::up());
  normals_[static_cast<size_t>(index)] = normal;
  // Entries filled in above equal the default already drawn, so marking this one vertex is enough.
  Edited(index);
}

void Mesh::Edited(int index) {
  // Editing vertex 7 and then 3 gives [3, 8), so the untouched vertices between them are refreshed
  // too.
  if (edited_.empty()) {
    edited_ = {index, index + 1};
  } else {
    edited_.first = std::min(edited_.first, index);
    edited_.end = std::max(edited_.end, index + 1);
  }
  ++version_;
}

void Mesh::ClearEditedSpan() {
  edited_ = {};
  // The version itself stays put, since no geometry changed; later edits count from here.
  editsBase_ = version_;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  normals_ = std::move(normals);
  Changed();
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
  uv_ = std::move(uv);
  Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
  colors_ = std::move(colors);
  Changed();
}

void Mesh::SetSubMeshCount(int count) {
  submeshes_.resize(static_cast<size_t>(count < 1 ? 1 : count));
  Changed();
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int submesh) {
  if (submesh < 0) return;
  if (submesh >= subMeshCount()) submeshes_.resize(static_cast<size_t>(submesh) + 1);
  submeshes_[static_cast<size_t>(submesh)] = std::move(indices);
  Changed();
}

const std::vector<std::uint32_t>& Mesh::triangles(int submesh) const {
  if (submesh < 0 || submesh >= subMeshCount()) return kNoIndices;
  return submeshes_[static_cast<size_t>(submesh)];
}

int Mesh::triangleCount() const {
  size_t n = 0;
  for (const auto& s : submeshes_) n += s.size() / 3;
  return static_cast<int>(n);
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  Bounds b(vertices_.front(), Vector3::zero());
  for (const Vector3& v : vertices_) b.Encapsulate(v);
  bounds_ = b;
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> n(vertices_.size());
  for (const auto& indices : submeshes_) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
      // An index past the vertices would read and write outside the arrays, so its whole triangle
      // is skipped.
      if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) continue;
      // Clockwise front faces: this cross product points out of the front; its length is twice
      // the area, which weights big faces more.
      const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
      n[a] += face;
      n[b] += face;
      n[c] += face;
    }
  }
  for (Vector3& v : n) {
    v = v.normalized();
    // A vertex that no valid triangle uses, or whose faces cancel out, has no direction of its
    // own.
    if (v == Vector3::zero()) v = Vector3::up();
  }
  normals_ = std::move(n);
  Changed();
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  submeshes_.assign(1, {});
  bounds_ = Bounds();
  Changed();
}

}  // namespace bw
