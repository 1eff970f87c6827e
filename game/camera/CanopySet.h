#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace bw {
class World;
}

namespace bw::game {

class CanopyVolume;

// The enabled tree crowns of a world. A level has a few hundred; a query looks at each one's
// bounding sphere only, which is cheap enough every frame without a spatial index.
class CanopySet {
 public:
  static CanopySet& Of(World& world);

  void Add(CanopyVolume& crown);
  void Remove(CanopyVolume& crown);

  // Crowns that may come within `margin` of the segment from `a` to `b`, into `out` (cleared
  // first; callers keep it, so a query each frame allocates nothing).
  void Near(Vector3 a, Vector3 b, float margin, std::vector<CanopyVolume*>& out) const;

 private:
  std::vector<Ref<CanopyVolume>> crowns_;
};

}  // namespace bw::game
