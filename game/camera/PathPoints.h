#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw::game {

// The world positions of a hand-placed path's markers at this moment, in order. Markers that are
// gone are left out, so a path with a deleted point still runs through the rest.
std::vector<Vector3> PathPositions(const std::vector<Ref<Transform>>& path);

// Moves `mover` to the point at `percent` along the path and turns it along the path, or towards
// `lookAt` when one is given. A path of fewer than two points leaves the mover where it is and
// returns false.
bool FollowPath(Transform& mover, const std::vector<Ref<Transform>>& path, float percent,
                const Transform* lookAt = nullptr);

// A path's look-ahead: how far beyond the current fraction the mover looks.
inline constexpr float kPathLookAhead = 0.01f;

}  // namespace bw::game
