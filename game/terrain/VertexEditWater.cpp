/*
 * Swells a water mesh where a box collider stands in it: vertices inside the collider's world box
 * go to their starting height plus kSwell, and the rest go back to their start. Start takes the
 * editable mesh copy, and ApplyMud does nothing to the mesh until that has worked. Targets come
 * from the start heights, not the current ones, so repeated pushes don't pile up.
 */
#include "game/terrain/VertexEditWater.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace bw::game {

void VertexEditWater::Start() {
  currentVertex = -1;
  auto* filter = GetComponent<MeshFilter>();
  // A world that is not drawn has no meshes to swell: nothing to say then.
  if ((!filter || !surface_.Take(*filter, SurfaceFrame::Of(transform()))) && world().FindService<Renderer>())
    world().log().Warning("VertexEditWater on '" + name() + "' has no mesh vertices; it does not swell.");
}

Bounds VertexEditWater::WorldBox(const BoxCollider& box) {
  const Transform& t = box.transform();
  const Vector3 half = box.size() * 0.5f;
  Bounds b(t.TransformPoint(box.center()), Vector3::zero());
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit of corner picks the side on one axis: 5 (binary 101) gives +x, -y, +z.
    const Vector3 sign{corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, corner & 4 ? 1.f : -1.f};
    b.Encapsulate(t.TransformPoint(box.center() + Vector3::Scale(half, sign)));
  }
  return b;
}

void VertexEditWater::ApplyMud(Transform& other, float /*speed*/, float performance, BoxCollider* box) {
  ++pushes;
  mywhel = &other;
  performer = performance;
  // A push without a box goes on with the collider of an earlier push.
  if (box && box != myColer.get()) myColer = box;
  if (!surface_.ready() || !myColer) return;
  const Bounds body = WorldBox(*myColer);
  const SurfaceFrame frame = SurfaceFrame::Of(transform());
  const auto& v = surface_.vertices();
  for (int i = 0; i < surface_.count(); ++i) {
    const Vector3 local = v[static_cast<size_t>(i)];
    const float start = surface_.startHeights()[static_cast<size_t>(i)];
    const float target = body.Contains(frame.ToWorld(local)) ? start + kSwell : start;
    surface_.SetLocalHeight(i, frame.ToLocal({local.x, target, local.z}).y);
  }
  surface_.Commit();
}

}  // namespace bw::game
