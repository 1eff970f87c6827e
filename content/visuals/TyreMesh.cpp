#include "content/visuals/TyreMesh.h"

#include <algorithm>
#include <vector>

#include "content/visuals/MeshBuilder.h"

namespace bw::content {

std::shared_ptr<Mesh> TyreMesh::Build(float radius) {
  const float k = radius / 0.55f;  // the profile below is drawn for a 0.55 m tyre
  auto scaled = [k](std::vector<Vector2> profile) {
    for (Vector2& p : profile) p = p * k;
    return profile;
  };
  MeshBuilder b(2);
  // From the inner bead of the left side, over the tread, to the inner bead of the right side.
  b.Lathe(kRubberSubmesh,
          scaled({{-0.2f, 0.34f}, {-0.23f, 0.40f}, {-0.23f, 0.48f}, {-0.2f, 0.55f}, {0.2f, 0.55f}, {0.23f, 0.48f},
                  {0.23f, 0.40f}, {0.2f, 0.34f}}),
          20);
  // The wheel, out from the hub to the bead on each face: hub cap, dish, then the rim's lip.
  std::vector<Vector2> face = {{-0.17f, 0.f}, {-0.17f, 0.09f}, {-0.12f, 0.12f}, {-0.12f, 0.29f}, {-0.2f, 0.34f}};
  b.Lathe(kWheelSubmesh, scaled(face), 14);
  for (Vector2& p : face) p.x = -p.x;
  std::reverse(face.begin(), face.end());
  b.Lathe(kWheelSubmesh, scaled(face), 14);
  return b.Build("Tyre");
}

}  // namespace bw::content
