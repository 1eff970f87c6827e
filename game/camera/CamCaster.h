#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"

namespace bw::game {

// On the main camera: every 0.3 s a ray from the camera towards a point just ahead of the truck
// looks for a tree in the way; a tree it hits starts fading and leaves the ray's layers until the
// fade is over.
class CamCaster : public ComponentOf<CamCaster> {
 public:
  static constexpr float kInterval = 0.3f;
  static constexpr float kAhead = 3.f;

  float CheckTimer = kInterval;
  Ref<Transform> Car;
  RaycastHit hit;

  void Start() override;
  void Update() override;
};

}  // namespace bw::game
