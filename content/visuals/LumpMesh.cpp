/*
 * Grows a rough ball from an icosahedron: its triangles are split over a unit sphere, the corners
 * are moved in or out at random, and the result goes into a MeshBuilder either smooth or faceted.
 * Build makes a lone lump by calling Add with a centre of zero and a size of one. The draws that
 * shape the corners come before those that shade them, so a seed gives the same shape in both
 * styles.
 */
#include "content/visuals/LumpMesh.h"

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
  // The golden ratio: with it these twelve corners are all equally far apart along the edges.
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
  // Keyed by the edge's two corners, smaller first, so the two triangles on an edge share one
  // middle. Without that the random push would tear the surface open along the edge.
  std::map<std::pair<int, int>, int> middles;
  auto middle = [&](int a, int b) {
    const auto key = std::minmax(a, b);
    if (auto it = middles.find(key); it != middles.end()) return it->second;
    corners.push_back(((corners[a] + corners[b]) * 0.5f).normalized());
    return middles[key] = static_cast<int>(corners.size() - 1);
  };
  std::vector<Face> split;
  for (const Face& f : faces) {
    const int ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
    // Three corner triangles and the one between the middles.
    split.insert(split.end(), {Face{f[0], ab, ca}, Face{f[1], bc, ab}, Face{f[2], ca, bc}, Face{ab, bc, ca}});
  }
  faces = std::move(split);
}

}  // namespace

std::shared_ptr<Mesh> LumpMesh::Build(std::uint32_t seed, int splits, bool smooth) {
  MeshBuilder b;
  Add(b, 0, Vector3::zero(), Vector3::one(), seed, splits, smooth);
  return b.Build("Lump");
}

void LumpMesh::Add(MeshBuilder& b, int submesh, Vector3 centre, Vector3 size, std::uint32_t seed, int splits,
                   bool smooth) {
  std::vector<Vector3> corners;
  std::vector<Face> faces;
  Icosahedron(corners, faces);
  // Each split multiplies the faces by four: 20, 80, 320, 1280, then 5120 at the limit of four
  // splits.
  for (int i = 0; i < std::clamp(splits, 0, 4); ++i) Split(corners, faces);

  Random random(seed);
  for (Vector3& c : corners) {
    // The radius ends up between 0.4 and 0.56 before `size` stretches it.
    c = c * (0.5f * random.Range(0.8f, 1.12f));
    c.y = std::max(c.y, -0.22f);  // where it sits on the ground
  }
  const Color top{0.78f, 0.92f, 0.66f};
  auto tint = [&](Vector3 n, float shade) {
    // The tint fades in as the normal's y goes from 0.3 to 0.7; at 0.5 it is half there, and green
    // is scaled by 0.96.
    const float t = std::clamp((n.y - 0.3f) / 0.4f, 0.f, 1.f);
    return Color(shade * (1.f + (top.r - 1.f) * t), shade * (1.f + (top.g - 1.f) * t), shade * (1.f + (top.b - 1.f) * t));
  };
  // Taken from the placed position, so a stretched lump repeats its texture more instead of
  // stretching it.
  auto uv = [](Vector3 p) { return Vector2(p.x + p.z, p.y + 0.5f * (p.x - p.z)); };
  auto place = [&](Vector3 c) { return Vector3(c.x * size.x, c.y * size.y, c.z * size.z) + centre; };
  if (smooth) {
    // Corner normals point out from the middle, which rounds the lump off.
    const std::uint32_t first = static_cast<std::uint32_t>(b.vertexCount());
    for (const Vector3& c : corners) {
      // The small lift turns the normals slightly upwards.
      const Vector3 n = (c + Vector3(0, 0.1f, 0)).normalized();
      b.Vertex(place(c), n, uv(place(c)), tint(n, random.Range(0.85f, 1.05f)));
    }
    for (const Face& f : faces) {
      // Measured from the lump's own middle, without `centre`, so it points outwards wherever the
      // lump is placed.
      const Vector3 middle = (corners[f[0]] + corners[f[1]] + corners[f[2]]) / 3.f;
      b.Triangle(submesh, first + static_cast<std::uint32_t>(f[0]), first + static_cast<std::uint32_t>(f[1]),
                 first + static_cast<std::uint32_t>(f[2]), Vector3(middle.x * size.x, middle.y * size.y, middle.z * size.z));
    }
    return;
  }
  // Facets share no vertices, as each needs its own normal and shade: 80 faces take 240 vertices,
  // where the smooth lump has 42.
  for (const Face& f : faces) {
    const Vector3 a = place(corners[f[0]]), bb = place(corners[f[1]]), c = place(corners[f[2]]);
    const Vector3 middle = (a + bb + c) / 3.f - centre;
    Vector3 n = Vector3::Cross(bb - a, c - a).normalized();
    if (Vector3::Dot(n, middle) < 0.f) n = -n;
    // All or nothing for a facet: up gives the full tint, forward (y 0) gives none.
    const Color shade = tint(n.y > 0.6f ? Vector3::up() : Vector3::forward(), random.Range(0.85f, 1.05f));
    const std::uint32_t ia = b.Vertex(a, n, uv(a), shade), ib = b.Vertex(bb, n, uv(bb), shade),
                        ic = b.Vertex(c, n, uv(c), shade);
    b.Triangle(submesh, ia, ib, ic, n);
  }
}

}  // namespace bw::content
