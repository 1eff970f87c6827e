#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bw::game {

// A tree's crown as the camera sees it: a cone frustum on the object's local up axis from
// height `base` to `top`, `baseRadius` wide at the bottom and `topRadius` at the top (the
// object's own units). Crowns have no colliders, since the truck drives under and through them,
// so the camera keeps out of them by this shape and the tree-fade ray counts it as the tree's.
// Every enabled one is listed in its world's CanopySet.
class CanopyVolume : public ComponentOf<CanopyVolume> {
 public:
  float base = 2.5f;
  float top = 14.f;
  float baseRadius = 2.7f;
  float topRadius = 0.5f;

  // Inside, or closer than `margin` to the surface.
  bool Contains(Vector3 world, float margin = 0.f) const;
  // A sphere in world space around the crown and the trunk below it (the object's capsule
  // collider, as it was when the crown was enabled), for a cheap first test.
  Vector3 centre() const;
  float reach() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void MeasureBounds();
  float low_ = 0.f, high_ = 0.f, wide_ = 0.f;  // local heights and radius the bounds span
};

}  // namespace bw::game
