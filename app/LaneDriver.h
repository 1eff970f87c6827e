#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "app/RouteTracker.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/flow/DriveLane.h"
#include "game/truck/ZVC_CarControllerV3.h"

namespace bw {
class World;
}

namespace bw::app {

// Drives the truck down a DriveLane for as long as the run lasts: the knob to D once it has
// settled, the lane's speed held with the pedals and the lane's middle followed by pure pursuit,
// the brake from the lane's end on. A test track has no driving screen, so the inputs are set on
// the controller itself, as code may. Summary() tells how the drive went.
class LaneDriver {
 public:
  LaneDriver(game::DriveLane& lane, game::ZVC_CarControllerV3& truck, double startTime);

  // One frame's driving, from within the frame's input actions.
  void Step(World& world);
  // "drive: speed_kmh=S distance=D triggers=N heat=H": the mean speed over the run's game time,
  // the metres driven, the gates driven through and the engine's heat.
  std::string Summary(World& world) const;

 private:
  Ref<game::DriveLane> lane_;
  Ref<game::ZVC_CarControllerV3> truck_;
  double startTime_;
  bool inGear_ = false;
  std::optional<RouteTracker> tracker_;
  Vector3 last_;
  float distance_ = 0.f;
};

}  // namespace bw::app
