#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"

namespace bw::game {

class CanopyVolume;

// On the main camera: every 0.3 s a ray from the camera towards a point just ahead of the truck
// looks for a tree in the way; a tree it hits starts fading and leaves the ray's layers until the
// fade is over. A crown the ray passes through before anything solid counts as its tree, since
// crowns have no colliders and hide the truck as well as trunks do.
class CamCaster : public ComponentOf<CamCaster> {
 public:
  static constexpr float kInterval = 0.3f;
  static constexpr float kAhead = 3.f;
  static constexpr float kReach = 10000.f;  // the ray has no end short of the level's size

  float CheckTimer = kInterval;
  Ref<Transform> Car;
  RaycastHit hit;

  void Start() override;
  void Update() override;

 private:
  void Cast();
  // The tree whose crown the ray first enters within `length`, if any.
  GameObject* CrownAlong(Vector3 from, Vector3 direction, float length) const;
  static void Fade(GameObject& tree);
  mutable std::vector<CanopyVolume*> near_;  // scratch for CrownAlong
};

}  // namespace bw::game
