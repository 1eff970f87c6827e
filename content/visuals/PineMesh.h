#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace bw::content {

// The one pine the whole forest shares: a tapering trunk under four stacked cones of needles.
// Its foot is at the origin (the trunk reaches a little below, for slopes) and it stands about
// 14 m tall with a 0.4 m trunk, about the size of the forest's capsule colliders.
class PineMesh {
 public:
  static constexpr int kBarkSubmesh = 0;
  static constexpr int kNeedleSubmesh = 1;
  static constexpr float kTrunkRadius = 0.4f;

  static std::shared_ptr<Mesh> Build();
};

}  // namespace bw::content
