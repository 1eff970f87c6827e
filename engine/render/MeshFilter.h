#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace bw {

// The mesh an object draws. sharedMesh may be shared by many objects; mesh() gives this filter a
// copy of its own the first time it is asked for, so deforming one object leaves the others alone.
class MeshFilter : public ComponentOf<MeshFilter> {
 public:
  MeshFilter() = default;
  // A copy shares the mesh and makes its own instance only when it asks for one.
  MeshFilter(const MeshFilter& other);
  ~MeshFilter() override;

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  // This filter's own mesh: a copy of the shared one (or a new empty mesh) made on first use.
  Mesh& mesh();
  bool ownsMesh() const { return owned_; }

 private:
  std::shared_ptr<Mesh> mesh_;
  bool owned_ = false;
};

}  // namespace bw
