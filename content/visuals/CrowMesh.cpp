#include "content/visuals/CrowMesh.h"

#include "content/visuals/MeshBuilder.h"

namespace bw::content {

std::shared_ptr<Mesh> CrowMesh::Body() {
  MeshBuilder b;
  constexpr int kSides = 10;
  // Breast to rump, a little heavier at the front, tilted so the tail sits low.
  b.Tube(0, {0, 0.16f, 0.11f}, {0, 0.13f, -0.11f}, 0.075f, 0.05f, kSides, true);
  b.Tube(0, {0, 0.185f, 0.1f}, {0, 0.2f, 0.17f}, 0.05f, 0.045f, kSides, true);  // neck into the head
  b.Tube(0, {0, 0.196f, 0.205f}, {0, 0.19f, 0.27f}, 0.02f, 0.f, 6, true);       // beak
  // The tail: a flat fan behind the rump.
  b.Quad(0, {-0.035f, 0.125f, -0.12f}, {0.035f, 0.125f, -0.12f}, {0.06f, 0.1f, -0.26f}, {-0.06f, 0.1f, -0.26f},
         {0, 1, 0});
  b.Quad(0, {-0.035f, 0.12f, -0.12f}, {0.035f, 0.12f, -0.12f}, {0.06f, 0.095f, -0.26f}, {-0.06f, 0.095f, -0.26f},
         {0, -1, 0});
  for (float x : {-0.03f, 0.03f}) b.Beam(0, {x, 0.f, 0.01f}, {x, 0.1f, 0.f}, {0.012f, 0.012f});
  return b.Build("Crow");
}

std::shared_ptr<Mesh> CrowMesh::Wing(float side) {
  MeshBuilder b;
  const float s = side < 0.f ? -1.f : 1.f;
  // Broad at the root, fingered out to a narrow tip; both faces, thin as a feather.
  const Vector3 rootFront{0, 0, 0.06f}, rootBack{0, 0, -0.08f};
  const Vector3 tipFront{s * 0.3f, 0, 0.01f}, tipBack{s * 0.27f, 0, -0.09f};
  b.Quad(0, rootFront, tipFront, tipBack, rootBack, {0, 1, 0});
  b.Quad(0, rootFront + Vector3{0, -0.006f, 0}, tipFront + Vector3{0, -0.006f, 0}, tipBack + Vector3{0, -0.006f, 0},
         rootBack + Vector3{0, -0.006f, 0}, {0, -1, 0});
  return b.Build(s < 0.f ? "CrowWingLeft" : "CrowWingRight");
}

}  // namespace bw::content
