/*
 * Turns a vertex and index list into a Bullet triangle mesh shape. SetMesh stores the data
 * unchecked and reports a shape change; CreateShape then validates it, scales a copy of the
 * vertices and gives that copy to a shape that owns it.
 */
#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/core/World.h"

namespace bw {

namespace {

// Bullet's mesh shape reads the arrays it was built from for as long as it lives, so the shape
// owns them; they are set up before the shape (base order) and outlive it.
struct MeshArrays {
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  btTriangleIndexVertexArray interface;

  // Bullet receives raw pointers into the two vectors, so they must not be resized or moved once
  // this has run.
  MeshArrays(std::vector<btScalar> v, std::vector<int> i) : vertices(std::move(v)), indices(std::move(i)) {
    btIndexedMesh mesh;
    // Both arrays are flat, three entries to a triangle or vertex: 12 indices make 4 triangles.
    mesh.m_numTriangles = static_cast<int>(indices.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(int);
    mesh.m_numVertices = static_cast<int>(vertices.size() / 3);
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
    mesh.m_vertexStride = 3 * sizeof(btScalar);
    interface.addIndexedMesh(mesh, PHY_INTEGER);
  }
};

// The base order matters: the shape's constructor reads the mesh to build its tree, so the arrays
// must be filled by then.
class OwnedMeshShape : private MeshArrays, public btBvhTriangleMeshShape {
 public:
  OwnedMeshShape(std::vector<btScalar> v, std::vector<int> i)
      : MeshArrays(std::move(v), std::move(i)), btBvhTriangleMeshShape(&interface, true) {}
};

// Bullet does not check indices itself, and a bad one would read outside the vertex array. With 4
// vertices, 3 passes and 4 fails.
bool Valid(const std::vector<Vector3>& vertices, const std::vector<int>& triangles) {
  if (triangles.empty() || triangles.size() % 3 != 0) return false;
  for (int i : triangles)
    if (i < 0 || i >= static_cast<int>(vertices.size())) return false;
  return true;
}

}  // namespace

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
  // Makes a new mesh instead of changing the old one, because copies of this collider may still
  // share it.
  mesh_ = std::make_shared<const Mesh>(Mesh{std::move(vertices), std::move(triangles)});
  ShapeChanged();
}

const std::vector<Vector3>& MeshCollider::vertices() const {
  // The getter returns a reference, so a collider without a mesh needs an empty list that outlives
  // the call.
  static const std::vector<Vector3> none;
  return mesh_ ? mesh_->vertices : none;
}

const std::vector<int>& MeshCollider::triangles() const {
  static const std::vector<int> none;
  return mesh_ ? mesh_->triangles : none;
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(Vector3 scale) const {
  // Having no mesh yet is not an error, so nothing is logged.
  if (!mesh_) return nullptr;
  if (!Valid(mesh_->vertices, mesh_->triangles)) {
    world().log().Error("MeshCollider on '" + name() + "' has no valid triangles; it is left out.");
    return nullptr;
  }
  std::vector<btScalar> scaled;
  scaled.reserve(mesh_->vertices.size() * 3);
  // The scale goes into the shape's own vertices and mesh_ stays unscaled, so each rebuild starts
  // from the original data.
  for (Vector3 v : mesh_->vertices) {
    Vector3 s = Vector3::Scale(v, scale);
    scaled.insert(scaled.end(), {s.x, s.y, s.z});
  }
  return std::make_unique<OwnedMeshShape>(std::move(scaled), mesh_->triangles);
}

}  // namespace bw
