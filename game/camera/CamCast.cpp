/*
 * Adds to the path fraction each frame and hands it to FollowPath.
 */
#include "game/camera/CamCast.h"

#include "engine/core/World.h"
#include "game/camera/PathPoints.h"
#include "game/common/SceneError.h"

namespace bw::game {

void CamCast::Update() {
  percent += world().time().deltaTime() * speed;
  // Later failures stay silent, but the path is still tried every frame.
  if (FollowPath(transform(), Path, percent, LookAtTarget.get()) || warned_) return;
  warned_ = true;
  SceneWarning(*this, "CamCast needs a path of two points or more; it stands still");
}

}  // namespace bw::game
