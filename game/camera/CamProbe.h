#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SmoothFollow.h"

namespace bw {
struct QueryFilter;
}

namespace bw::game {

class CanopyVolume;

// Beside the main camera's smooth follower, after every placing (the outside views): keeps the
// camera out of the scenery along the line from a point on the truck, "CamPivot", to where the
// follower put it. Solid scenery on that line (the ground, rocks, posts; not the truck, not
// triggers) brings the camera in front of it. Trees are not dodged while merely in the way,
// since those fade; the camera only slides in along the line until it is clear of every trunk
// and crown. It keeps a clearance over the ground, comes in at once and eases back out, so a
// trunk flicking past does not pump the view. Its rotation is left alone: the pivot lies on
// the chase view's line of sight, so coming in looks like a zoom on the truck.
class CamProbe : public ComponentOf<CamProbe>, public FollowAdjuster {
 public:
  // Wider than the near plane's corners (0.44 m from the eye at 55 degrees and 16:9), so no
  // corner of the picture cuts into what the camera stays clear of.
  float radius = 0.45f;
  float clearance = 0.7f;     // over the ground under the camera
  float easeOutSpeed = 4.f;   // metres per second back out after coming in
  Ref<Transform> pivot;       // "CamPivot" on the truck; the follower's target when there is none

  void Start() override;
  void AfterFollow(SmoothFollow& follow) override;

 private:
  QueryFilter Scenery(const Transform& truck) const;
  // The longest distance from `from` along `direction`, at most `limit`, where the camera is
  // clear of trunks and crowns; 0 when nowhere is.
  float ClearAlong(Vector3 from, Vector3 direction, float limit, const std::vector<CanopyVolume*>& trees) const;
  bool InsideTree(Vector3 p, const std::vector<CanopyVolume*>& trees) const;
  void KeepOverGround(Vector3& at, float pivotHeight, const QueryFilter& scenery) const;

  std::vector<CanopyVolume*> trees_;  // this frame's crowns near the camera's line
  float shownLength_ = -1.f;  // how far out the camera was left last frame; -1: not held in
  int shownFrame_ = -1;
};

}  // namespace bw::game
