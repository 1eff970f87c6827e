/*
 * Builds a stone from a seed: a unit icosahedron, one split into finer faces, a random push on the
 * corners, then flat-shaded triangles. Corners are shared by index until the last step, so a moved
 * corner takes its neighbouring faces along and no gaps open. One Random serves the corners first
 * and the faces after, so changing the order of draws changes the stone a seed gives.
 */
#include "content/visuals/BoulderMesh.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "content/visuals/MeshBuilder.h"
#include "engine/core/Random.h"

namespace bw::content {

namespace {

using Face = std::array<int, 3>;

void Icosahedron(std::vector<Vector3>& corners, std::vector<Face>& faces) {
  // The golden ratio, about 1.618, which makes all edges equal; the corners lie about 1.902 from
  // the centre until normalized.
  const float t = (1.f + std::sqrt(5.f)) / 2.f;
  corners = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
             {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
  for (Vector3& c : corners) c = c.normalized();
  faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
           {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
           {3, 8, 9},  {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
}

// Each triangle into four, the new corners pushed out onto the sphere.
void Split(std::vector<Vector3>& corners, std::vector<Face>& faces) {
  std::map<std::pair<int, int>, int> middles;
  auto middle = [&](int a, int b) {
    // Sorted ends make edges 3-7 and 7-3 one key, so two faces sharing an edge get one middle
    // corner. The 30 edges take the 12 corners to 42, and 20 faces become 80.
    const auto key = std::minmax(a, b);
    if (auto it = middles.find(key); it != middles.end()) return it->second;
    corners.push_back(((corners[a] + corners[b]) * 0.5f).normalized());
    return middles[key] = static_cast<int>(corners.size() - 1);
  };
  std::vector<Face> split;
  for (const Face& f : faces) {
    const int ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
    split.insert(split.end(), {Face{f[0], ab, ca}, Face{f[1], bc, ab}, Face{f[2], ca, bc}, Face{ab, bc, ca}});
  }
  faces = std::move(split);
}

}  // namespace

std::shared_ptr<Mesh> BoulderMesh::Build(std::uint32_t seed) {
  std::vector<Vector3> corners;
  std::vector<Face> faces;
  Icosahedron(corners, faces);
  Split(corners, faces);

  Random random(seed);
  for (Vector3& c : corners) {
    c = c * (0.5f * random.Range(0.8f, 1.12f));
    c.y = std::max(c.y, -0.22f);  // where it sits on the ground
  }
  MeshBuilder b;
  const Color moss{0.78f, 0.92f, 0.66f};
  for (const Face& f : faces) {
    const Vector3 a = corners[f[0]], bb = corners[f[1]], c = corners[f[2]];
    const Vector3 centre = (a + bb + c) / 3.f;
    Vector3 n = Vector3::Cross(bb - a, c - a).normalized();
    // Turns a normal that points towards the centre outwards, whatever the face's winding.
    if (Vector3::Dot(n, centre) < 0.f) n = -n;
    const float shade = random.Range(0.85f, 1.05f);
    Color tint{shade, shade, shade, 1.f};
    // True for faces tilted less than about 53 degrees from level.
    if (n.y > 0.6f) tint = {moss.r * shade, moss.g * shade, moss.b * shade, 1.f};
    auto uv = [](Vector3 p) { return Vector2(p.x + p.z, p.y + 0.5f * (p.x - p.z)); };
    const std::uint32_t ia = b.Vertex(a, n, uv(a), tint), ib = b.Vertex(bb, n, uv(bb), tint),
                        ic = b.Vertex(c, n, uv(c), tint);
    b.Triangle(0, ia, ib, ic, n);
  }
  return b.Build("Boulder");
}

}  // namespace bw::content
