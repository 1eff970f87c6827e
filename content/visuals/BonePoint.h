#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw::content {

// Keeps its object at a point in a bone's space, turned as the bone is, from outside the bone's
// hierarchy: a view point at a character's eyes that stays usable when the character is hidden
// (the quality setting hides the driver), where the bone stands still in its resting pose.
class BonePoint : public ComponentOf<BonePoint> {
 public:
  Ref<Transform> bone;
  Vector3 offset;  // in the bone's space

  // Straight to the point; also done after every frame's posing.
  void Place();
  void LateUpdate() override { Place(); }
};

}  // namespace bw::content
