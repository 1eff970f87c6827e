/*
 * Reads the markers' positions afresh on each call, so a path whose markers move is followed as it
 * stands.
 */
#include "game/camera/PathPoints.h"

#include "engine/core/Path.h"

namespace bw::game {

std::vector<Vector3> PathPositions(const std::vector<Ref<Transform>>& path) {
  std::vector<Vector3> points;
  points.reserve(path.size());
  for (const Ref<Transform>& marker : path)
    if (const Transform* t = marker.get()) points.push_back(t->position());
  return points;
}

bool FollowPath(Transform& mover, const std::vector<Ref<Transform>>& path, float percent, const Transform* lookAt) {
  const std::vector<Vector3> points = PathPositions(path);
  if (points.size() < 2) return false;
  mover.SetPosition(PathPoint(points, percent));
  // Without a lookAt, a mover at 0.5 faces the path's point at 0.51.
  mover.LookAt(lookAt ? lookAt->position() : PathPoint(points, percent + kPathLookAhead));
  return true;
}

}  // namespace bw::game
