#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace bw::content {

// A one-submesh mesh from vertex lists, its normals worked out from its faces.
std::shared_ptr<Mesh> SmoothMesh(std::string name, std::vector<Vector3> positions, std::vector<Vector2> uv,
                                 std::vector<Color> colors, std::vector<std::uint32_t> triangles);

// The faces of a grid of (nx + 1) x (nz + 1) vertices laid out row by row along x, facing up.
std::vector<std::uint32_t> GridTriangles(int nx, int nz);

// Geometry put together piece by piece for the generated models: faces, boxes, beams, tapered
// tubes and lathed profiles, each on a submesh (a renderer draws submesh i with material i).
// Every face is wound from the outward direction it is given, so no piece comes out inside-out
// and vanishes under back-face culling.
class MeshBuilder {
 public:
  explicit MeshBuilder(int submeshCount = 1);

  std::uint32_t Vertex(Vector3 position, Vector3 normal, Vector2 uv = {}, Color color = Color::white());
  // Turned if need be so that its front faces `outward`; slivers with no area are left out.
  void Triangle(int submesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 outward);
  // A flat face through four corners given in order round its edge, either way round.
  void Quad(int submesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward,
            Color color = Color::white());
  void Box(int submesh, Vector3 centre, Vector3 size, Quaternion rotation = Quaternion::identity(),
           Color color = Color::white());
  // A box of the given cross-section running from one point to another.
  void Beam(int submesh, Vector3 from, Vector3 to, Vector2 thickness, Color color = Color::white());
  // Smooth sides from `from` to `to` (a cone when radiusTo is 0), flat caps when asked. uv runs
  // once around in u and `vRepeat` times along.
  void Tube(int submesh, Vector3 from, Vector3 to, float radiusFrom, float radiusTo, int sides, bool caps,
            Color color = Color::white(), float vRepeat = 1.f);
  // A profile of (x, radius) points turned about the x axis: smooth around, creased at each
  // profile point. Profiles run so that the outside is on their left in the (x, radius) plane
  // (for a tyre: inner rim of one side, over the tread, down the other side).
  void Lathe(int submesh, const std::vector<Vector2>& profile, int segments, Color color = Color::white());

  int vertexCount() const { return static_cast<int>(positions_.size()); }
  int triangleCount() const;
  std::shared_ptr<Mesh> Build(std::string name) const;

 private:
  std::vector<Vector3> positions_, normals_;
  std::vector<Vector2> uv_;
  std::vector<Color> colors_;
  std::vector<std::vector<std::uint32_t>> indices_;
};

}  // namespace bw::content
