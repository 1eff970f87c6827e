#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/GlBuffer.h"
#include "engine/render/GlVertexArray.h"

namespace bw {

class Mesh;

// The vertex layout every surface shader reads (see ShaderCatalog): 36 bytes a vertex.
struct MeshVertex {
  float position[3];
  float normal[3];
  float uv[2];
  std::uint8_t color[4];
};

// A mesh's vertices and indices on the GPU, with one index range per submesh. Attributes 4..7
// are the per-instance model matrix, read from an instance buffer or held at identity for
// geometry already in world space.
class GpuMesh {
 public:
  struct Range {
    std::uint32_t first = 0;  // in indices
    std::uint32_t count = 0;
    bool operator==(const Range&) const = default;
  };

  GpuMesh();

  // Triangles with an index past the vertices are left out rather than handed to the driver.
  void Upload(const Mesh& mesh);
  // Refreshes vertices [first, end) of a mesh uploaded before with the same vertex count.
  void UploadVertices(const Mesh& mesh, int first, int end);
  int vertexCount() const { return vertexCount_; }
  // Geometry rebuilt every frame (particles, lines): one range, reusing the buffers.
  void Stream(const std::vector<MeshVertex>& vertices, const std::vector<std::uint32_t>& indices);

  int submeshCount() const { return static_cast<int>(ranges_.size()); }
  Range submesh(int index) const;

  void Bind() const { vao_.Bind(); }
  // Call with the mesh bound: the model matrices of the next instanced draw start at `first`.
  void UseInstances(const GlBuffer& instances, std::size_t first) const;
  // Call with the mesh bound: every vertex gets the identity model matrix.
  static void UseIdentity();

 private:
  GlVertexArray vao_;
  GlBuffer vertices_;
  GlBuffer indices_;
  std::vector<Range> ranges_;
  int uploads_ = 0;
  int vertexCount_ = 0;
};

}  // namespace bw
