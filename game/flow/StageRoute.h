#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace bw::game {

// How the stage is driven by the autopilot: world positions to pass in order (the last one
// inside the finish volume), the drive mode, the cruising speed, where to stand and cool when
// the engine runs hot, and a tree to winch out of the way with the crane. It sits on the stage's
// root object; the game itself never reads it.
class StageRoute : public ComponentOf<StageRoute> {
 public:
  static constexpr float kDefaultSpeed = 25.f;  // km/h
  static constexpr float kDefaultCraneReach = 9.f;

  std::vector<Vector3> waypoints;
  bool heavyDrive = false;  // the drive-mode switch to 6x6 for this stage
  float speed = kDefaultSpeed;
  Vector3 coolAt;        // a cooling spring on the way
  float coolHeat = 0.f;  // stop in the spring once the engine is this hot; 0: never stop
  std::string craneTree;  // the name of the tree to hook and winch in; empty: no crane work
  float craneReach = kDefaultCraneReach;  // metres from the hook point to the tree to stand at

  bool HasCraneWork() const { return !craneTree.empty(); }

  bool HasCoolingStop() const { return coolHeat > 0.f; }
  // What makes the route undrivable, or empty when it is fine.
  std::string Problem() const;
};

}  // namespace bw::game
