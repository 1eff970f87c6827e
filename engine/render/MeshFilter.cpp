/*
 * Keeps the shared mesh and the filter's own copy in the same pointer, with owned_ telling which
 * it holds.
 */
#include "engine/render/MeshFilter.h"

namespace bw {

MeshFilter::MeshFilter(const MeshFilter& other) : ComponentOf(other), mesh_(other.mesh_) {}

MeshFilter::~MeshFilter() = default;

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  // Makes the next mesh() call copy again, so it does not edit the mesh just shared.
  owned_ = false;
}

Mesh& MeshFilter::mesh() {
  if (!owned_) {
    mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
    owned_ = true;
  }
  return *mesh_;
}

}  // namespace bw
