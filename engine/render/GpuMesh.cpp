/*
 * Keeps a mesh on the GPU as interleaved vertices, one merged index buffer and an index range per
 * submesh. The constructor records the vertex layout once; Upload, UploadVertices and Stream then
 * only replace buffer contents. Before a draw, the model matrix attributes are pointed at an
 * instance buffer or set to the identity, with this mesh's vertex array bound.
 */
#include "engine/render/GpuMesh.h"

#include "engine/render/Gl.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"

namespace bw {

namespace {

// A mat4 attribute takes four locations, one per column, so the matrix fills 4 to 7.
constexpr GLuint kModelAttribute = 4;

// Clamps before rounding, so 0.5 becomes 128 and 1.2 becomes 255 instead of wrapping.
std::uint8_t Unit(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

}  // namespace

GpuMesh::GpuMesh() {
  vao_.Bind();
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  // The index buffer binding is stored in the vertex array, so the array must be bound first. The
  // vertex buffer is instead captured by each glVertexAttribPointer call.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.id());
  const GLsizei stride = sizeof(MeshVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  glEnableVertexAttribArray(3);
  // GL_TRUE normalises the bytes, so the shader reads 255 as 1.0.
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, color)));
  // Advances the matrix once per instance instead of once per vertex. The arrays themselves are
  // switched on in UseInstances.
  for (GLuint i = 0; i < 4; ++i) glVertexAttribDivisor(kModelAttribute + i, 1);
  glBindVertexArray(0);
}

namespace {

// Builds vertices for [first, end), which must lie within the positions. Missing normals,
// coordinates and colours fall back to up, (0, 0) and white.
std::vector<MeshVertex> Interleave(const Mesh& mesh, size_t first, size_t end) {
  const auto& pos = mesh.vertices();
  const auto& nrm = mesh.normals();
  const auto& uv = mesh.uv();
  const auto& col = mesh.colors();
  std::vector<MeshVertex> verts(end - first);
  for (size_t i = first; i < end; ++i) {
    const Vector3 n = i < nrm.size() ? nrm[i] : Vector3::up();
    const Vector2 t = i < uv.size() ? uv[i] : Vector2{0, 0};
    const Color c = i < col.size() ? col[i] : Color::white();
    verts[i - first] = {{pos[i].x, pos[i].y, pos[i].z},
                        {n.x, n.y, n.z},
                        {t.x, t.y},
                        {Unit(c.r), Unit(c.g), Unit(c.b), Unit(c.a)}};
  }
  return verts;
}

}  // namespace

void GpuMesh::UploadVertices(const Mesh& mesh, int first, int end) {
  // A changed count means the storage and indices no longer match, so everything is uploaded. With
  // an equal count the indices stay untouched, so changed triangles need Upload.
  if (mesh.vertexCount() != vertexCount_) {
    Upload(mesh);
    return;
  }
  first = std::clamp(first, 0, vertexCount_);
  // With 100 vertices, -5 to 120 becomes 0 to 100, and 80 to 20 becomes an empty range at 80.
  end = std::clamp(end, first, vertexCount_);
  if (first == end) return;
  const auto verts = Interleave(mesh, static_cast<size_t>(first), static_cast<size_t>(end));
  vertices_.UploadRange(GL_ARRAY_BUFFER, static_cast<size_t>(first) * sizeof(MeshVertex), verts.data(),
                        verts.size() * sizeof(MeshVertex));
}

void GpuMesh::Upload(const Mesh& mesh) {
  const auto& pos = mesh.vertices();
  const std::vector<MeshVertex> verts = Interleave(mesh, 0, pos.size());
  vertexCount_ = static_cast<int>(pos.size());

  std::vector<std::uint32_t> indices;
  ranges_.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& tris = mesh.triangles(s);
    // Submeshes of 2 and 1 triangles give the ranges {0, 6} and {6, 3}. Empty submeshes get a
    // range too, which keeps the numbering equal to the mesh's.
    Range r{static_cast<std::uint32_t>(indices.size()), 0};
    // Leftover indices are dropped: 7 indices make two triangles.
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
      // A triangle pointing past the vertices is skipped whole, so the GPU does not fetch outside
      // the buffer.
      if (tris[i] >= pos.size() || tris[i + 1] >= pos.size() || tris[i + 2] >= pos.size()) continue;
      indices.insert(indices.end(), {tris[i], tris[i + 1], tris[i + 2]});
    }
    r.count = static_cast<std::uint32_t>(indices.size()) - r.first;
    ranges_.push_back(r);
  }

  // A mesh uploaded a second time is one being edited (deforming ground): keep its storage.
  const bool edited = uploads_++ > 0;
  // Bound before the index upload, which would otherwise change the index buffer of whichever
  // vertex array was current.
  vao_.Bind();
  vertices_.Upload(GL_ARRAY_BUFFER, verts.data(), verts.size() * sizeof(MeshVertex), edited);
  indices_.Upload(GL_ELEMENT_ARRAY_BUFFER, indices.data(), indices.size() * sizeof(std::uint32_t), edited);
  glBindVertexArray(0);
}

// Replaces vertices and indices in storage that grows with the data. Unlike Upload, it does not
// check the indices against the vertex count.
void GpuMesh::Stream(const std::vector<MeshVertex>& vertices, const std::vector<std::uint32_t>& indices) {
  vao_.Bind();
  vertices_.Upload(GL_ARRAY_BUFFER, vertices.data(), vertices.size() * sizeof(MeshVertex), true);
  indices_.Upload(GL_ELEMENT_ARRAY_BUFFER, indices.data(), indices.size() * sizeof(std::uint32_t), true);
  glBindVertexArray(0);
  ranges_.assign(1, Range{0, static_cast<std::uint32_t>(indices.size())});
}

GpuMesh::Range GpuMesh::submesh(int index) const {
  if (ranges_.empty()) return {};
  // Out-of-range numbers take the nearest submesh: of three, -1 gives the first and 5 the last.
  return ranges_[static_cast<size_t>(std::clamp(index, 0, submeshCount() - 1))];
}

// The enables and pointers go into the bound vertex array, which the caller must make this mesh's
// own. Here first counts matrices, not bytes.
void GpuMesh::UseInstances(const GlBuffer& instances, std::size_t first) const {
  glBindBuffer(GL_ARRAY_BUFFER, instances.id());
  const GLsizei stride = 16 * sizeof(float);
  for (GLuint i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(kModelAttribute + i);
    // Starting at matrix 2, column 1 lies at 2 * 64 + 16 = 144 bytes. The offset does the work of
    // a base instance, which ES 3.0 does not have.
    glVertexAttribPointer(kModelAttribute + i, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(first * stride + i * 4 * sizeof(float)));
  }
}

void GpuMesh::UseIdentity() {
  // With the arrays off the attributes read these constants, which are context state.
  for (GLuint i = 0; i < 4; ++i) {
    // Disabling changes the bound vertex array, so the mesh to draw must be bound here as well.
    glDisableVertexAttribArray(kModelAttribute + i);
    // Column i has its 1 in component i, so attribute 6 reads (0, 0, 1, 0).
    glVertexAttrib4f(kModelAttribute + i, i == 0, i == 1, i == 2, i == 3);
  }
}

}  // namespace bw
