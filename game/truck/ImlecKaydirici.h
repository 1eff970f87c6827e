#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace bw::game {

// The pointing-hand hint: slides from StartPoint to TargetPoint, jumps back and slides again
// for as long as it is shown.
class ImlecKaydirici : public ComponentOf<ImlecKaydirici> {
 public:
  static constexpr float kArrivedDistance = 0.03f;

  Ref<Transform> TargetPoint;
  Ref<Transform> StartPoint;
  float speed = 1.f;  // world units per second

  void Update() override;
};

}  // namespace bw::game
