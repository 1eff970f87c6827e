/*
 * Each Step measures the distance covered, then, once the truck has settled, turns its position
 * and speed into the three inputs of the controller. RouteTracker supplies the angle and
 * CruiseControl the pedals. Summary may be called at any time, as it reads only the running totals
 * and what is left of the lane and truck.
 */
#include "app/LaneDriver.h"

#include <algorithm>
#include <cstdio>

#include "app/CruiseControl.h"
#include "engine/core/World.h"

namespace bw::app {

namespace {
constexpr double kSettleTime = 0.3;  // game seconds on the springs before the knob goes to D
constexpr int kKnobD = 3;
constexpr float kLookahead = 12.f;  // metres
constexpr float kWheelbase = 4.5f;
}  // namespace

LaneDriver::LaneDriver(game::DriveLane& lane, game::ZVC_CarControllerV3& truck, double startTime)
    : lane_(&lane), truck_(&truck), startTime_(startTime), last_(truck.transform().position()) {}

void LaneDriver::Step(World& world) {
  game::DriveLane* lane = lane_.get();
  game::ZVC_CarControllerV3* truck = truck_.get();
  if (!lane || !truck) return;
  const Vector3 position = truck->transform().position();
  // Height is left out, so bouncing on the springs adds no distance.
  distance_ += Vector3::Distance({position.x, 0.f, position.z}, {last_.x, 0.f, last_.z});
  last_ = position;
  if (world.time().timeAsDouble() - startTime_ < kSettleTime) return;
  if (!inGear_) {
    truck->GearKnob(kKnobD);
    inGear_ = true;
    // Built once, from where the truck settled. From x=2, z=10 the path runs to x=0, z=11 and then
    // along x=0 to the lane's end, which brings the truck to the middle.
    tracker_.emplace(position, std::vector<Vector3>{{0.f, 0.f, position.z + 1.f}, {0.f, 0.f, lane->end}});
  }
  tracker_->Update(position);
  const Transform& body = truck->transform();
  const float angle = tracker_->SteerAngle(position, body.forward(), kWheelbase, kLookahead);
  // The floor of 1 keeps the division below from meeting zero. With a lock of 30 degrees, an angle
  // of 15 gives a steerInput of 0.5.
  const float lock = std::max(1.f, truck->steerAngle);
  // A target of 0 past the end makes CruiseControl brake fully.
  const Pedals pedals = CruiseControl::For(truck->speed, position.z < lane->end ? lane->speed : 0.f);
  truck->gasInput = pedals.gas;
  truck->brakeInput = pedals.brake;
  truck->steerInput = std::clamp(angle / lock, -1.f, 1.f);
}

std::string LaneDriver::Summary(World& world) const {
  const double time = world.time().timeAsDouble() - startTime_;
  const game::DriveLane* lane = lane_.get();
  const game::ZVC_CarControllerV3* truck = truck_.get();
  char line[160];
  // The factor 3.6 turns m/s into km/h: 100 m in 10 s prints 36.0. Settling time counts towards
  // the mean.
  std::snprintf(line, sizeof line, "drive: speed_kmh=%.1f distance=%.1f triggers=%d heat=%.0f",
                time > 0.0 ? distance_ / time * 3.6 : 0.0, distance_, lane ? lane->gateEntries : 0,
                truck ? truck->EngineHeat : 0.f);
  return line;
}

}  // namespace bw::app
