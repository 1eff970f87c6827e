/*
 * Presses wheel tracks into a mud mesh. ApplyMud records the wheel's place and radius, finds the
 * nearest vertex, and hands it and the vertices sharing its place to Press, which lowers each and
 * lets Ridge lift the neighbours ahead of the wheel. Press and Ridge read tpos, radius and mywhel
 * from the last accepted push, so those must be set first. Heights change in the editable copy,
 * and one Commit at the end of a push sends them to the drawn mesh.
 */
#include "game/terrain/VertexEditer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace bw::game {

namespace {

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float SquaredDistance(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude(); }

}  // namespace

void VertexEditer::Start() {
  currentVertex = -1;
  auto* filter = GetComponent<MeshFilter>();
  // A world that is not drawn has no meshes to press: nothing to say then.
  if ((!filter || !surface_.Take(*filter, SurfaceFrame::Of(transform()))) && world().FindService<Renderer>()) {
    world().log().Warning("VertexEditer on '" + name() + "' has no mesh vertices; wheels leave no tracks in it.");
  }
}

int VertexEditer::NearestVertex(Vector3 world) const {
  if (!surface_.ready()) return -1;
  const SurfaceFrame frame = SurfaceFrame::Of(transform());
  const auto& v = surface_.vertices();
  auto distance = [&](int i) { return SquaredDistance(frame.ToWorld(v[static_cast<size_t>(i)]), world); };
  if (useGrid) {
    const Vector3 local = frame.ToLocal(world);
    // The grid measures its rings in local units while distance is in world units; minScale turns
    // the ring bound into one that no world distance undercuts.
    return surface_.grid().Nearest(local.x, local.z, frame.minScale(), distance);
  }
  int best = -1;
  float bestDistance = 0;
  for (int i = 0; i < surface_.count(); ++i) {
    const float d = distance(i);
    // The strict comparison keeps the lowest index on a tie, as the grid search does.
    if (best < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

void VertexEditer::ApplyMud(Transform& other, float /*speed*/, float performance, float radiuss) {
  ++pushes;
  const Vector3 wheel = other.position();
  // A NaN or infinite input would spread into vertex heights, so the push ends before any of it is
  // stored.
  if (!Finite(wheel) || !std::isfinite(radiuss)) return;
  radius = radiuss;
  tpos = wheel;
  mywhel = &other;
  performer = performance;
  // A push before the surface has started finds it empty and does nothing.
  if (!surface_.ready()) return;
  const int nearest = NearestVertex(tpos);
  if (nearest < 0) return;
  // Several vertices may share the nearest one's place (seams); each is pressed in turn.
  const Vector3 at = surface_.vertices()[static_cast<size_t>(nearest)];
  std::vector<int> same;
  if (useGrid) {
    // Equal places have equal x and z and so share one bucket, which makes a reach of 0 enough.
    // The matches are gathered before any pressing, because Press changes the heights this test
    // compares.
    surface_.grid().ForEachNear(at.x, at.z, 0.f, [&](int i) {
      if (surface_.vertices()[static_cast<size_t>(i)] == at) same.push_back(i);
    });
    // Each press sees the heights left by the one before, so both search paths must press in the
    // same ascending order.
    std::sort(same.begin(), same.end());
  } else {
    for (int i = 0; i < surface_.count(); ++i)
      if (surface_.vertices()[static_cast<size_t>(i)] == at) same.push_back(i);
  }
  const SurfaceFrame frame = SurfaceFrame::Of(transform());
  for (int i : same) {
    currentVertex = i;
    Press(frame);
  }
  surface_.Commit();
}

// Presses one chosen vertex with the wheel, place and radius of the last ApplyMud; before such a
// push mywhel is null and Press returns at once.
void VertexEditer::effectMud(int x, float /*speed*/) {
  if (!surface_.ready() || x < 0 || x >= surface_.count()) return;
  currentVertex = x;
  Press(SurfaceFrame::Of(transform()));
  surface_.Commit();
}

void VertexEditer::Press(const SurfaceFrame& frame) {
  if (currentVertex < 0 || !mywhel) return;
  const auto& v = surface_.vertices();
  const size_t cv = static_cast<size_t>(currentVertex);
  // With a start height of 2, a vertex at world height 1.75 or lower is left alone, and no ridge
  // is raised round it either.
  if (frame.ToWorld(v[cv]).y <= surface_.startHeights()[cv] - kPressFloor) return;
  // The bottom of the tyre is the new height: a wheel centre at 1.0 with radius 0.4 gives a world
  // height of 0.6.
  surface_.SetLocalHeight(currentVertex, frame.ToLocal({0.f, tpos.y - radius, 0.f}).y);
  const Vector3 forward = mywhel->forward();
  const Vector3 pressed = v[cv];
  if (useGrid) {
    // The buckets may offer vertices beyond the reach, which Ridge drops. Ridge changes only
    // vertex i and reads no other neighbour, so the visiting order does not affect the result.
    surface_.grid().ForEachNear(pressed.x, pressed.z, kRidgeReach,
                                [&](int i) { Ridge(frame, currentVertex, forward, i); });
  } else {
    for (int i = 0; i < surface_.count(); ++i) Ridge(frame, currentVertex, forward, i);
  }
}

void VertexEditer::Ridge(const SurfaceFrame& frame, int pressed, Vector3 forward, int i) {
  if (i == pressed) return;
  const Vector3 local = surface_.vertices()[static_cast<size_t>(i)];
  const float d = std::sqrt(SquaredDistance(local, surface_.vertices()[static_cast<size_t>(pressed)]));
  if (d >= kRidgeReach) return;
  const Vector3 world = frame.ToWorld(local);
  const float h = world.y - surface_.startHeights()[static_cast<size_t>(i)];
  const float f = Vector3::Dot(world - tpos, forward);
  if (f <= 0.f || h >= kRidgeCap) return;
  // The lift fades with distance from the pressed vertex. On an unmoved, unscaled surface, a wheel
  // at 0.5 with radius 0.4 and d = 0.25 gives 0.75 * 0.9 = 0.675.
  surface_.SetLocalHeight(i, (1.f - d) * frame.ToLocal({world.x, tpos.y + radius, world.z}).y);
}

}  // namespace bw::game
