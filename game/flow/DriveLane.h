#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace bw::game {

// A straight lane along +z at x = 0 that the autopilot drives down at `speed`, stopping at `end`
// (z, metres); the gates across it count how often the truck drove through them. The game
// itself never reads it: it is a test track for timing whole frames of driving.
class DriveLane : public ComponentOf<DriveLane> {
 public:
  static constexpr float kDefaultSpeed = 40.f;  // km/h

  float speed = kDefaultSpeed;
  float end = 460.f;
  int gateEntries = 0;
};

// A trigger across the lane: the truck driving into it counts once on the lane.
class LaneGate : public ComponentOf<LaneGate> {
 public:
  Ref<DriveLane> lane;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace bw::game
