#pragma once

#include <optional>
#include <string>

#include "app/CraneWork.h"
#include "app/RouteTracker.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/flow/StageRoute.h"
#include "game/truck/ZVC_CarControllerV3.h"

namespace bw {
class World;
}

namespace bw::app {

// Drives one stage along its route through the on-screen controls, as a player would: lets the
// truck settle at the start, sets the drive-mode switch and the knob to D, follows the route at
// its speed, stops in the route's spring (or, in the warning band, where it stands) at P until
// the engine is cool, stops where the route says to winch a tree out of the way with the crane,
// and backs off with the knob at R when the truck gets stuck. While the story holds the truck
// (its controls taken away, its engine dead) it keeps its hands off and waits.
class StageDriver {
 public:
  static constexpr double kSettleTime = 0.3;  // game seconds the truck is left to settle at the start

  StageDriver(game::StageRoute* route, game::ZVC_CarControllerV3* truck, double startTime);

  // One frame's driving, from within the frame's input actions. Returns why the stage cannot be
  // driven (a route that is missing or faulty), or empty while the driving goes on.
  std::string Step(World& world);

 private:
  enum class Phase { Settling, Driving, Cooling, Craning, Backing };

  // The controls are taken away or the engine is dead and not starting.
  bool Held() const;
  void Wait(World& world);
  std::string TakeTheWheel(World& world);
  void Drive(World& world);
  void Cool(World& world);
  std::string Crane(World& world);
  void Back(World& world);
  // How far ahead of the hook point the stage's crane tree stands, while it is still to be
  // winched and lies on the truck's way.
  std::optional<float> CraneTreeAhead();
  // The cruising speed, eased down on the way to the crane tree (how far ahead it stands).
  float CruiseSpeed(std::optional<float> craneTreeAhead) const;
  // Standing still from now on is not yet being stuck.
  void RestartStuckClock(World& world);
  void Steer(World& world, const RouteTracker& tracker, float targetKmh);

  Ref<game::StageRoute> route_;
  Ref<game::ZVC_CarControllerV3> truck_;
  double startTime_;
  Phase phase_ = Phase::Settling;
  std::optional<RouteTracker> tracker_;
  float wheelbase_ = 0.f;
  // Cooling: the way into the spring (none: stand where the truck is), whether the truck has
  // stopped, and whether the route's stop has been made.
  std::optional<RouteTracker> toSpring_;
  bool standing_ = false;
  bool cooledAtSpring_ = false;
  // The crane stop: the work once the truck stands there, and whether it has been done.
  std::optional<CraneWork> crane_;
  bool craneDone_ = false;
  Ref<Transform> craneTree_;
  Ref<Transform> hook_;
  // Where and since when (game time) the truck has been held under gas without getting on.
  Vector3 stuckFrom_;
  double stuckSince_ = 0;
  double backingUntil_ = 0;  // game time
};

}  // namespace bw::app
