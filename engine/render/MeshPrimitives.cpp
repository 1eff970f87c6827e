/*
 * Generates a unit cube and a flat square grid, both centred on the origin. Each function fills
 * its vertex, normal, uv and index arrays first and then moves them into a new Mesh. Corners are
 * listed clockwise from the front, because back faces are not drawn.
 */
#include "engine/render/MeshPrimitives.h"

#include <algorithm>
#include <vector>

namespace bw {

std::shared_ptr<Mesh> MeshPrimitives::Cube() {
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv;
  std::vector<std::uint32_t> indices;
  const Vector3 faces[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vector3& n : faces) {
    // Seen from outside, looking along -n: right and up on the face, so the corners below run
    // clockwise from the front.
    const Vector3 forward = -n;
    // World up is parallel to the top and bottom normals, where the cross product would vanish, so
    // those two faces take +z as up.
    const Vector3 up = n.y != 0.f ? Vector3(0, 0, 1) : Vector3::up();
    const Vector3 right = Vector3::Cross(up, forward);
    const Vector3 c = n * 0.5f, r = right * 0.5f, u = up * 0.5f;
    const std::uint32_t base = static_cast<std::uint32_t>(vertices.size());
    // For n = (0, 0, -1) right is +x, so in x and y the corners run (-0.5, -0.5), (-0.5, 0.5),
    // (0.5, 0.5), (0.5, -0.5).
    vertices.insert(vertices.end(), {c - r - u, c - r + u, c + r + u, c + r - u});
    normals.insert(normals.end(), 4, n);
    uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  auto mesh = std::make_shared<Mesh>("Cube");
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetUVs(std::move(uv));
  mesh->SetTriangles(std::move(indices));
  return mesh;
}

std::shared_ptr<Mesh> MeshPrimitives::Plane(float size, int divisions) {
  // Zero or negative divisions become one cell, which also keeps n usable as a divisor below.
  const int n = std::max(1, divisions);
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv;
  std::vector<std::uint32_t> indices;
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x) {
      const float fx = static_cast<float>(x) / static_cast<float>(n),
                  fz = static_cast<float>(z) / static_cast<float>(n);
      vertices.push_back({(fx - 0.5f) * size, 0.f, (fz - 0.5f) * size});
      normals.push_back(Vector3::up());
      uv.push_back({fx, fz});
    }
  // A row holds n + 1 vertices, one more than its cells: with n = 2, at(1, 2) is 2 * 3 + 1 = 7.
  const auto at = [n](int x, int z) { return static_cast<std::uint32_t>(z * (n + 1) + x); };
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      // Seen from above (+z up the screen, +x right): bottom left, top left, top right, ...
      const std::uint32_t bl = at(x, z), tl = at(x, z + 1), tr = at(x + 1, z + 1), br = at(x + 1, z);
      indices.insert(indices.end(), {bl, tl, tr, bl, tr, br});
    }
  auto mesh = std::make_shared<Mesh>("Plane");
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetUVs(std::move(uv));
  mesh->SetTriangles(std::move(indices));
  return mesh;
}

}  // namespace bw
