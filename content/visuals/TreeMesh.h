#pragma once

namespace bw::content {

// What every generated tree mesh shares, so a forest can size any species to its colliders: the
// foot at the origin (the trunk reaches a little below it, for slopes), the bark on submesh 0 and
// the needles or leaves on submesh 1, and a trunk 0.4 m across at the foot. A forest scales a
// tree across by its collider's radius over kTrunkRadius.
struct TreeMesh {
  // The crown as a cone frustum on the trunk's axis, in the mesh's own units (heights from the
  // foot): what a camera keeps out of, since crowns carry no collider. Each mesh gives the one
  // that holds its foliage.
  struct Crown {
    float base, top, baseRadius, topRadius;
  };

  static constexpr int kBarkSubmesh = 0;
  static constexpr int kFoliageSubmesh = 1;
  static constexpr float kTrunkRadius = 0.4f;
};

}  // namespace bw::content
