#include "content/visuals/TruckMeshes.h"

#include "content/visuals/MeshBuilder.h"

namespace bw::content {

namespace {

constexpr Color kHeadlight{1.f, 0.97f, 0.85f}, kTaillight{0.8f, 0.05f, 0.03f};
constexpr float kBunkHeight = 1.7f;  // stakes above the bunk beam

// A log bunk across the frame at z: the beam and a stake at each end, leaning out a little.
void Bunk(MeshBuilder& b, float z, float beamY) {
  b.Box(TruckMeshes::kMetal, {0, beamY, z}, {2.5f, 0.22f, 0.3f});
  for (float side : {-1.f, 1.f})
    b.Beam(TruckMeshes::kPaint, {side * 1.18f, beamY, z}, {side * 1.3f, beamY + kBunkHeight, z}, {0.13f, 0.13f});
}

}  // namespace

std::shared_ptr<Mesh> TruckMeshes::Body() {
  MeshBuilder b(kSubmeshes);
  // Frame rails and cross members.
  for (float side : {-1.f, 1.f}) b.Box(kMetal, {side * 0.45f, 0.2f, -0.3f}, {0.18f, 0.3f, 8.4f});
  for (float z : {-4.3f, -2.0f, 0.2f, 1.6f}) b.Box(kMetal, {0, 0.2f, z}, {0.9f, 0.12f, 0.15f});

  // The cab sits over the front axle: a lower body, then the glazed upper part.
  b.Box(kPaint, {0, 1.15f, 2.9f}, {2.4f, 1.2f, 2.2f});
  // The glazed upper part is a shell (roof, back wall, pillars and sills) so the crew shows
  // through the glass.
  b.Box(kPaint, {0, 2.8f, 2.82f}, {2.36f, 0.1f, 1.96f});   // roof
  b.Box(kPaint, {0, 2.3f, 1.88f}, {2.36f, 1.1f, 0.08f});   // back wall
  b.Box(kPaint, {0, 1.815f, 3.78f}, {2.36f, 0.13f, 0.06f});  // under the windscreen
  for (float side : {-1.f, 1.f}) {
    b.Box(kPaint, {side * 1.14f, 2.3f, 3.76f}, {0.1f, 1.1f, 0.1f});     // windscreen pillar
    b.Box(kPaint, {side * 1.15f, 2.3f, 2.1f}, {0.06f, 1.1f, 0.44f});    // behind the door glass
    b.Box(kPaint, {side * 1.15f, 2.3f, 3.66f}, {0.06f, 1.1f, 0.12f});   // ahead of it
    b.Box(kPaint, {side * 1.15f, 1.82f, 2.95f}, {0.06f, 0.15f, 1.3f});  // door sill
  }
  b.Box(kPaint, {0, 2.9f, 3.3f}, {2.2f, 0.12f, 0.8f});  // sun visor
  b.Quad(kGlass, {-1.05f, 1.88f, 3.81f}, {-1.05f, 2.72f, 3.81f}, {1.05f, 2.72f, 3.81f}, {1.05f, 1.88f, 3.81f},
         Vector3::forward());
  for (float side : {-1.f, 1.f}) {
    const float x = side * 1.19f;
    b.Quad(kGlass, {x, 1.9f, 2.3f}, {x, 2.7f, 2.3f}, {x, 2.7f, 3.6f}, {x, 1.9f, 3.6f}, {side, 0, 0});
    b.Box(kMetal, {side * 1.36f, 2.25f, 3.55f}, {0.06f, 0.45f, 0.2f});  // mirror
    b.Beam(kMetal, {side * 1.2f, 2.4f, 3.45f}, {side * 1.36f, 2.4f, 3.55f}, {0.04f, 0.04f});
    b.Box(kLamps, {side * 0.85f, 0.95f, 4.01f}, {0.36f, 0.2f, 0.04f}, Quaternion::identity(), kHeadlight);
    b.Box(kLamps, {side * 1.0f, 0.35f, -4.52f}, {0.3f, 0.14f, 0.05f}, Quaternion::identity(), kTaillight);
    b.Box(kMetal, {side * 1.1f, 0.55f, -1.9f}, {0.56f, 0.06f, 3.3f});  // fender over the rear axles
    b.Box(kMetal, {side * 0.75f, 0.5f, 1.95f}, {0.35f, 0.08f, 0.4f});  // cab step
  }
  b.Box(kMetal, {0, 0.45f, 4.05f}, {2.5f, 0.3f, 0.25f});   // bumper
  b.Box(kMetal, {0, 1.2f, 4.01f}, {1.3f, 0.55f, 0.04f});   // grille
  b.Box(kMetal, {0, 0.35f, -4.45f}, {2.3f, 0.16f, 0.12f});  // rear bar

  // Diesel tank on the left, battery box on the right, the exhaust stack behind the cab.
  b.Tube(kMetal, {-0.95f, 0.1f, -0.1f}, {-0.95f, 0.1f, 1.3f}, 0.28f, 0.28f, 12, true);
  b.Box(kMetal, {0.95f, 0.15f, 0.6f}, {0.5f, 0.45f, 0.9f});
  b.Tube(kMetal, {1.05f, 0.6f, 1.62f}, {1.05f, 3.35f, 1.62f}, 0.08f, 0.08f, 8, true);

  // The guard that keeps logs off the cab.
  for (float side : {-1.f, 1.f}) b.Beam(kPaint, {side * 1.1f, 0.35f, 1.5f}, {side * 1.1f, 2.95f, 1.5f}, {0.14f, 0.14f});
  for (float y : {1.1f, 2.0f, 2.9f}) b.Box(kPaint, {0, y, 1.5f}, {2.3f, 0.1f, 0.1f});

  b.Box(kMetal, {0, 0.42f, -2.0f}, {1.6f, 0.06f, 4.6f});  // deck plate under the load
  Bunk(b, -0.8f, 0.55f);
  Bunk(b, -3.6f, 0.55f);
  return b.Build("TruckBody");
}

std::shared_ptr<Mesh> TruckMeshes::Crane() {
  MeshBuilder b(kSubmeshes);
  // Reaching forward over the cab, so the hook hangs just ahead of the bumper where the cable
  // pulls a tree in.
  const Vector3 pivot{0, 2.15f, 0.65f}, knuckle{0, 3.75f, 1.9f}, tip{0, 3.3f, 5.0f};
  b.Tube(kPaint, {0, 0.35f, 0.65f}, {0, 1.9f, 0.65f}, 0.24f, 0.22f, 10, true);  // pedestal
  b.Box(kPaint, {0, 2.05f, 0.65f}, {0.62f, 0.36f, 0.62f});                       // slewing head
  b.Beam(kPaint, pivot, knuckle, {0.26f, 0.32f});                                 // main boom
  b.Beam(kPaint, knuckle, tip, {0.2f, 0.24f});                                     // jib
  b.Tube(kMetal, {0.18f, 1.5f, 0.45f}, {0.18f, 2.9f, 1.35f}, 0.07f, 0.07f, 8, true);  // lift ram
  b.Box(kMetal, knuckle, {0.34f, 0.34f, 0.34f});
  // The grapple hanging from the tip.
  b.Beam(kMetal, tip, tip - Vector3(0, 0.45f, 0), {0.08f, 0.08f});
  b.Box(kMetal, tip - Vector3(0, 0.55f, 0), {0.36f, 0.2f, 0.3f});
  for (float side : {-1.f, 1.f})
    b.Beam(kMetal, tip + Vector3(side * 0.15f, -0.6f, 0), tip + Vector3(side * 0.32f, -1.05f, 0), {0.07f, 0.2f});
  return b.Build("Crane");
}

std::shared_ptr<Mesh> TruckMeshes::Trailer() {
  MeshBuilder b(kSubmeshes);
  // The drawbar from the hitch eye back to the frame, braced to both rails.
  b.Box(kMetal, {0, 0.4f, 3.3f}, {0.24f, 0.1f, 0.24f});
  b.Beam(kMetal, {0, 0.4f, 3.2f}, {0, 0.45f, 1.6f}, {0.16f, 0.16f});
  for (float side : {-1.f, 1.f}) {
    b.Beam(kMetal, {0, 0.4f, 3.0f}, {side * 0.45f, 0.45f, 1.6f}, {0.1f, 0.1f});
    b.Box(kMetal, {side * 0.45f, 0.45f, -0.8f}, {0.18f, 0.28f, 4.8f});       // rail
    b.Box(kMetal, {side * 1.1f, 0.55f, -1.35f}, {0.56f, 0.06f, 2.7f});        // fender over the tandem
    b.Box(kMetal, {side * 0.8f, -0.05f, -1.35f}, {0.14f, 0.18f, 1.7f});       // walking beam
    b.Box(kLamps, {side * 1.0f, 0.45f, -3.27f}, {0.3f, 0.14f, 0.05f}, Quaternion::identity(), kTaillight);
  }
  for (float z : {-3.1f, -1.35f, 0.6f}) b.Box(kMetal, {0, 0.45f, z}, {0.9f, 0.12f, 0.15f});
  b.Box(kMetal, {0, 0.45f, -3.2f}, {2.3f, 0.16f, 0.12f});  // rear bar
  Bunk(b, 1.0f, 0.7f);
  Bunk(b, -2.7f, 0.7f);
  return b.Build("TrailerBody");
}

}  // namespace bw::content
