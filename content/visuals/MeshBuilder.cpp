/*
 * Collects vertices and per-submesh triangle lists, then hands them to a Mesh in Build. Larger
 * pieces break down into smaller ones: Beam makes a Box, Box makes Quads, and Quad, Tube and Lathe
 * go through Vertex and Triangle, where the winding is settled. Triangle reads positions already
 * stored, so a face's vertices must be added before it. SmoothMesh and GridTriangles work apart
 * from the builder, for surfaces whose vertex lists the caller makes.
 */
#include "content/visuals/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace bw::content {

// Positions, uvs and colours are matched by index, so the lists must be equally long. The normals
// come last because they are worked out from the triangles.
std::shared_ptr<Mesh> SmoothMesh(std::string name, std::vector<Vector3> positions, std::vector<Vector2> uv,
                                 std::vector<Color> colors, std::vector<std::uint32_t> triangles) {
  auto mesh = std::make_shared<Mesh>(std::move(name));
  mesh->SetVertices(std::move(positions));
  mesh->SetUVs(std::move(uv));
  mesh->SetColors(std::move(colors));
  mesh->SetTriangles(std::move(triangles));
  mesh->RecalculateNormals();
  return mesh;
}

std::vector<std::uint32_t> GridTriangles(int nx, int nz) {
  std::vector<std::uint32_t> tris;
  tris.reserve(static_cast<std::size_t>(nx) * static_cast<std::size_t>(nz) * 6);
  // Vertex numbers run along x first, so the caller must list its vertices in that order. With nx
  // 2, the vertex at (0, 1) is number 3, and the first cell gives 0, 3, 4 and 0, 4, 1.
  auto at = [nx](int i, int j) { return static_cast<std::uint32_t>(j * (nx + 1) + i); };
  for (int j = 0; j < nz; ++j)
    for (int i = 0; i < nx; ++i)
      // Seen from above: bottom left, top left, top right, bottom right; clockwise fronts.
      tris.insert(tris.end(), {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i + 1, j)});
  return tris;
}

namespace {

// Two directions at right angles to `axis` and to each other.
void Perpendiculars(Vector3 axis, Vector3& u, Vector3& w) {
  // A cross product with a nearly parallel reference comes close to zero and has no usable
  // direction, so steep axes use right instead of up.
  const Vector3 reference = std::fabs(axis.y) < 0.9f ? Vector3::up() : Vector3::right();
  u = Vector3::Cross(axis, reference).normalized();
  w = Vector3::Cross(axis, u).normalized();
}

}  // namespace

// At least one list, so that Triangle's clamp has a valid index to land on.
MeshBuilder::MeshBuilder(int submeshCount) : indices_(static_cast<size_t>(std::max(submeshCount, 1))) {}

// Returns the index that Triangle takes. Vertices are not merged: adding the same position twice
// gives two vertices, which is how hard edges and uv seams are made.
std::uint32_t MeshBuilder::Vertex(Vector3 position, Vector3 normal, Vector2 uv, Color color) {
  positions_.push_back(position);
  normals_.push_back(normal.normalized());
  uv_.push_back(uv);
  colors_.push_back(color);
  return static_cast<std::uint32_t>(positions_.size() - 1);
}

void MeshBuilder::Triangle(int submesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 outward) {
  // Clockwise fronts: the front is where Cross(b - a, c - a) points.
  const Vector3 face = Vector3::Cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
  // The cross product is twice the area, so this drops faces under about 5e-7 square units. Their
  // vertices stay in the lists, which keeps earlier indices valid.
  if (face.sqrMagnitude() < 1e-12f) return;
  // Swapping two corners reverses the winding; `outward` needs only to be on the right side, not
  // exact or of unit length.
  if (Vector3::Dot(face, outward) < 0.f) std::swap(b, c);
  // A submesh out of range goes to the nearest one that exists.
  auto& list = indices_[static_cast<size_t>(std::clamp(submesh, 0, static_cast<int>(indices_.size()) - 1))];
  list.insert(list.end(), {a, b, c});
}

// Both triangles share the diagonal from a to c, so the corners must go round the edge; given
// crosswise, the triangles would overlap.
void MeshBuilder::Quad(int submesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward, Color color) {
  const std::uint32_t ia = Vertex(a, outward, {0, 0}, color), ib = Vertex(b, outward, {0, 1}, color);
  const std::uint32_t ic = Vertex(c, outward, {1, 1}, color), id = Vertex(d, outward, {1, 0}, color);
  Triangle(submesh, ia, ib, ic, outward);
  Triangle(submesh, ia, ic, id, outward);
}

// Makes six quads with 24 vertices, four to a face, so each face keeps its own flat normal.
void MeshBuilder::Box(int submesh, Vector3 centre, Vector3 size, Quaternion rotation, Color color) {
  const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(), rotation * Vector3::forward()};
  const float half[3] = {size.x * 0.5f, size.y * 0.5f, size.z * 0.5f};
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.f, 1.f}) {
      const Vector3 n = axes[axis] * side;
      const Vector3 c = centre + n * half[axis];
      // s and t are half-edges along the other two axes: for the right face (axis 0) s runs up and
      // t runs forward.
      const Vector3 s = axes[(axis + 1) % 3] * half[(axis + 1) % 3];
      const Vector3 t = axes[(axis + 2) % 3] * half[(axis + 2) % 3];
      Quad(submesh, c - s - t, c - s + t, c + s + t, c + s - t, n, color);
    }
}

void MeshBuilder::Beam(int submesh, Vector3 from, Vector3 to, Vector2 thickness, Color color) {
  const Vector3 along = to - from;
  // Points closer than about 1e-5 have no direction to turn the box to, so nothing is added.
  if (along.sqrMagnitude() < 1e-10f) return;
  const Vector3 dir = along.normalized();
  // LookRotation needs an up that is not parallel to the beam, so beams within about 18 degrees of
  // vertical use forward.
  const Vector3 up = std::fabs(dir.y) < 0.95f ? Vector3::up() : Vector3::forward();
  Box(submesh, (from + to) * 0.5f, {thickness.x, thickness.y, along.magnitude()}, Quaternion::LookRotation(dir, up),
      color);
}

void MeshBuilder::Tube(int submesh, Vector3 from, Vector3 to, float radiusFrom, float radiusTo, int sides, bool caps,
                       Color color, float vRepeat) {
  const Vector3 along = to - from;
  const float length = along.magnitude();
  if (length < 1e-5f || sides < 3) return;
  const Vector3 axis = along / length;
  Vector3 u, w;
  Perpendiculars(axis, u, w);
  // Sloped sides lean their normals towards the narrow end.
  const float slope = std::atan2(radiusFrom - radiusTo, length);
  // Equal radii give lean 0 and purely radial normals; a cone as long as its base radius has a
  // slope of 45 degrees, so both are about 0.71.
  const float lean = std::sin(slope), radial = std::cos(slope);
  const std::uint32_t first = static_cast<std::uint32_t>(positions_.size());
  // One pair more than there are sides: the last lies on the first but has u 1 instead of 0, so
  // the texture does not run backwards across the final side.
  for (int i = 0; i <= sides; ++i) {
    const float a = 2.f * kPi * static_cast<float>(i) / static_cast<float>(sides);
    const Vector3 out = u * std::cos(a) + w * std::sin(a);
    const Vector3 n = out * radial + axis * lean;
    const float s = static_cast<float>(i) / static_cast<float>(sides);
    Vertex(from + out * radiusFrom, n, {s, 0.f}, color);
    Vertex(to + out * radiusTo, n, {s, vRepeat}, color);
  }
  for (int i = 0; i < sides; ++i) {
    // Vertices alternate between the two ends, so a0 and b0 are at `from`, a1 and b1 at `to`.
    const std::uint32_t a0 = first + 2 * i, a1 = a0 + 1, b0 = a0 + 2, b1 = a0 + 3;
    const float mid = 2.f * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
    const Vector3 out = u * std::cos(mid) + w * std::sin(mid);
    // On a cone with radiusTo 0, a1 and b1 coincide and Triangle drops this one; the next still
    // fills the side.
    Triangle(submesh, a0, a1, b1, out);
    Triangle(submesh, a0, b1, b0, out);
  }
  if (!caps) return;
  for (int end = 0; end < 2; ++end) {
    const float r = end == 0 ? radiusFrom : radiusTo;
    if (r <= 0.f) continue;
    const Vector3 centre = end == 0 ? from : to;
    const Vector3 n = end == 0 ? -axis : axis;
    // Caps get vertices of their own, since their normals point along the axis and the sides' do
    // not.
    const std::uint32_t hub = Vertex(centre, n, {0.5f, 0.5f}, color);
    const std::uint32_t ring = static_cast<std::uint32_t>(positions_.size());
    for (int i = 0; i < sides; ++i) {
      const float a = 2.f * kPi * static_cast<float>(i) / static_cast<float>(sides);
      Vertex(centre + (u * std::cos(a) + w * std::sin(a)) * r, n,
             {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}, color);
    }
    for (int i = 0; i < sides; ++i)
      Triangle(submesh, hub, ring + i, ring + (i + 1) % sides, n);
  }
}

// Each stretch between two profile points gets its own two rings of vertices, which is what keeps
// the creases sharp. u is the share of the profile's length covered so far, v goes once around.
void MeshBuilder::Lathe(int submesh, const std::vector<Vector2>& profile, int segments, Color color) {
  if (profile.size() < 2 || segments < 3) return;
  float total = 0.f;
  auto length = [](Vector2 d) { return std::sqrt(d.x * d.x + d.y * d.y); };
  for (size_t i = 1; i < profile.size(); ++i) total += length(profile[i] - profile[i - 1]);
  float travelled = 0.f;
  for (size_t p = 1; p < profile.size(); ++p) {
    const Vector2 a = profile[p - 1], b = profile[p];
    const Vector2 d = b - a;
    const float len = length(d);
    // Repeated points have no direction; skipping them also means `total` is above zero wherever
    // it divides.
    if (len < 1e-6f) continue;
    // A stretch going along +x at a constant radius has d (1, 0) and n (0, 1), straight out from
    // the axis.
    const Vector2 n{-d.y / len, d.x / len};  // the outside, on the profile's left
    const float u0 = travelled / total, u1 = (travelled + len) / total;
    travelled += len;
    const std::uint32_t first = static_cast<std::uint32_t>(positions_.size());
    for (int i = 0; i <= segments; ++i) {
      const float angle = 2.f * kPi * static_cast<float>(i) / static_cast<float>(segments);
      const float c = std::cos(angle), s = std::sin(angle);
      const Vector3 normal{n.x, n.y * c, n.y * s};
      const float v = static_cast<float>(i) / static_cast<float>(segments);
      Vertex({a.x, a.y * c, a.y * s}, normal, {u0, v}, color);
      Vertex({b.x, b.y * c, b.y * s}, normal, {u1, v}, color);
    }
    for (int i = 0; i < segments; ++i) {
      const std::uint32_t a0 = first + 2 * i, b0 = a0 + 1, a1 = a0 + 2, b1 = a0 + 3;
      const float mid = 2.f * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
      const Vector3 out{n.x, n.y * std::cos(mid), n.y * std::sin(mid)};
      // Where the profile touches the axis, one triangle of each pair has no area and is left out.
      Triangle(submesh, a0, b0, b1, out);
      Triangle(submesh, a0, b1, a1, out);
    }
  }
}

int MeshBuilder::triangleCount() const {
  size_t n = 0;
  for (const auto& list : indices_) n += list.size() / 3;
  return static_cast<int>(n);
}

// Copies the lists instead of moving them, so the builder can be added to and built again.
std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) const {
  auto mesh = std::make_shared<Mesh>(std::move(name));
  mesh->SetVertices(positions_);
  mesh->SetNormals(normals_);
  mesh->SetUVs(uv_);
  mesh->SetColors(colors_);
  mesh->SetSubMeshCount(static_cast<int>(indices_.size()));
  // Empty submeshes are passed on too, so the later ones keep their material numbers.
  for (size_t i = 0; i < indices_.size(); ++i) mesh->SetTriangles(indices_[i], static_cast<int>(i));
  return mesh;
}

}  // namespace bw::content
