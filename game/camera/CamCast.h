#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bw::game {

// Flies its object (a camera, or anything) along a hand-placed path at a steady share of the
// path per second, looking ahead along it or at a fixed target. The fraction is never reset: past
// the last point the path's last curve carries on.
class CamCast : public ComponentOf<CamCast> {
 public:
  std::vector<Ref<Transform>> Path;
  float speed = 0.1f;  // path fraction per second
  float percent = 0.f;
  Ref<Transform> LookAtTarget;

  void Update() override;

 private:
  bool warned_ = false;
};

}  // namespace bw::game
