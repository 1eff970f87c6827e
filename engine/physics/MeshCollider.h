#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace bw {

// A triangle mesh for static ground and props: triangles are index triples into the vertices,
// in the object's local space. Copies share the mesh data.
class MeshCollider : public ComponentOf<MeshCollider, Collider> {
 public:
  void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
  const std::vector<Vector3>& vertices() const;
  const std::vector<int>& triangles() const;

 protected:
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;

 private:
  struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
  };
  std::shared_ptr<const Mesh> mesh_;
};

}  // namespace bw
