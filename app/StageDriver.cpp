#include "app/StageDriver.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/ControlHands.h"
#include "app/CruiseControl.h"
#include "engine/core/World.h"
#include "game/common/SceneNames.h"
#include "vehicle/ZVC_Wheel.h"

namespace bw::app {

namespace {

constexpr const char* kGearKnob = game::names::kGearSlider;
constexpr int kKnobP = 0, kKnobR = 1, kKnobD = 3;

constexpr float kMinLookahead = 6.f;       // metres
constexpr float kLookaheadPerKmh = 0.25f;  // metres more per km/h
constexpr float kBendSlowdown = 0.4f;      // share of the speed given up at full lock
constexpr float kHotHeat = 470.f;          // in the warning band: stop and cool wherever the truck is
constexpr float kCooledHeat = 50.f;        // cool down to this before driving on
constexpr float kSpringReach = 1.f;        // metres short of the spring at which to stop
constexpr float kCreepKmh = 4.f;           // slowest approach to the spring
constexpr float kApproachKmhPerMetre = 1.5f;
constexpr float kStandingKmh = 0.5f;
constexpr float kStuckDistance = 1.f;      // under gas the truck gets further than this...
constexpr double kStuckAfter = 5.0;        // ...in this many game seconds, or it is stuck
constexpr double kBackingTime = 3.0;       // game seconds of reversing to get free
constexpr float kBackingGas = 0.7f;
constexpr float kDefaultWheelbase = 4.5f;
constexpr float kCraneAside = 6.f;  // metres off the truck's line past which a tree is not in the way

Vector3 Flat(Vector3 v) { return {v.x, 0.f, v.z}; }

// Front axle to the middle of the rear axles, in the truck's own frame.
float Wheelbase(const game::ZVC_CarControllerV3& truck) {
  if (!truck.FrontLeftWheelCollider || !truck.RearLeftWheelCollider || !truck.RearRightWheelCollider)
    return kDefaultWheelbase;
  const Transform& body = truck.transform();
  auto along = [&](const vehicle::ZVC_Wheel& w) { return body.InverseTransformPoint(w.transform().position()).z; };
  float rear = along(*truck.RearLeftWheelCollider) + along(*truck.RearRightWheelCollider);
  int count = 2;
  for (const Ref<vehicle::ZVC_Wheel>& w : truck.ExtraRearWheelsCollider)
    if (w) {
      rear += along(*w);
      ++count;
    }
  const float wheelbase = along(*truck.FrontLeftWheelCollider) - rear / static_cast<float>(count);
  return wheelbase > 1.f ? wheelbase : kDefaultWheelbase;
}

}  // namespace

StageDriver::StageDriver(game::StageRoute* route, game::ZVC_CarControllerV3* truck, double startTime)
    : route_(route), truck_(truck), startTime_(startTime) {}

std::string StageDriver::Step(World& world) {
  if (!truck_) return "no truck";
  if (!route_) return "the stage has no route";
  if (phase_ != Phase::Settling && Held()) {
    Wait(world);
    return {};
  }
  switch (phase_) {
    case Phase::Settling:
      if (world.time().timeAsDouble() - startTime_ < kSettleTime) return {};
      return TakeTheWheel(world);
    case Phase::Driving: Drive(world); break;
    case Phase::Cooling: Cool(world); break;
    case Phase::Craning: return Crane(world);
    case Phase::Backing: Back(world); break;
  }
  return {};
}

bool StageDriver::Held() const {
  const game::ZVC_CarControllerV3& truck = *truck_;
  return !truck.canControl || (!truck.engineRunning && !truck.engineStarting);
}

void StageDriver::Wait(World& world) {
  ControlHands::LetGo(world);
  // Standing while the story has the truck is not being stuck; whatever was under way (backing
  // out of a rut) starts afresh once the truck is given back.
  RestartStuckClock(world);
  if (phase_ == Phase::Backing) {
    ControlHands::Slide(world, kGearKnob, kKnobD);
    phase_ = Phase::Driving;
  }
}

std::string StageDriver::TakeTheWheel(World& world) {
  if (std::string problem = route_->Problem(); !problem.empty()) return problem;
  // The path starts where the truck stands once its stage has placed it.
  tracker_.emplace(truck_->transform().position(), route_->waypoints);
  wheelbase_ = Wheelbase(*truck_);
  if (GameObject* hook = world.FindWithTag(game::tags::kHookPoint)) hook_ = &hook->transform();
  ControlHands::Slide(world, game::names::kTorqShift, route_->heavyDrive ? 1 : 0);
  ControlHands::Slide(world, kGearKnob, kKnobD);
  phase_ = Phase::Driving;
  return {};
}

void StageDriver::Drive(World& world) {
  game::ZVC_CarControllerV3& truck = *truck_;
  const game::StageRoute& route = *route_;
  const Vector3 position = truck.transform().position();
  const double now = world.time().timeAsDouble();
  tracker_->Update(position);
  ControlHands::Slide(world, kGearKnob, kKnobD);

  const bool springAhead = Vector3::Dot(Flat(route.coolAt - position), Flat(truck.transform().forward())) > 0.f;
  if (route.HasCoolingStop() && !cooledAtSpring_ && truck.EngineHeat >= route.coolHeat && springAhead) {
    toSpring_.emplace(position, std::vector<Vector3>{route.coolAt});
    standing_ = false;
    phase_ = Phase::Cooling;
    return;
  }
  if (truck.EngineHeat >= kHotHeat) {
    toSpring_.reset();
    standing_ = false;
    phase_ = Phase::Cooling;
    return;
  }

  const std::optional<float> craneTreeAhead = CraneTreeAhead();
  if (craneTreeAhead && *craneTreeAhead <= route.craneReach) {
    phase_ = Phase::Craning;
    return;
  }

  // Under gas without getting anywhere: stuck. Crawling through mud still counts as getting on.
  if (truck.gasInput < 0.5f || Vector3::Distance(position, stuckFrom_) > kStuckDistance) {
    stuckFrom_ = position;
    stuckSince_ = now;
  } else if (now - stuckSince_ > kStuckAfter) {
    backingUntil_ = now + kBackingTime;
    phase_ = Phase::Backing;
    return;
  }
  Steer(world, *tracker_, CruiseSpeed(craneTreeAhead));
}

std::optional<float> StageDriver::CraneTreeAhead() {
  if (craneDone_ || !route_->HasCraneWork()) return std::nullopt;
  if (!craneTree_) {
    Transform* tree = route_->transform().FindDescendant(route_->craneTree);
    if (!tree) {
      // Already winched or knocked loose: nothing left to do with the crane.
      craneDone_ = true;
      return std::nullopt;
    }
    craneTree_ = tree;
  }
  const Transform* tree = craneTree_.get();
  if (!tree) return std::nullopt;
  const Transform& truck = truck_->transform();
  const Vector3 hook = hook_ ? hook_->position() : truck.position();
  const Vector3 to = Flat(tree->position() - hook);
  const Vector3 forward = Flat(truck.forward()).normalized();
  const float ahead = Vector3::Dot(to, forward);
  if (ahead < 0.f || (to - forward * ahead).magnitude() > kCraneAside) return std::nullopt;
  return ahead;
}

float StageDriver::CruiseSpeed(std::optional<float> craneTreeAhead) const {
  if (!craneTreeAhead) return route_->speed;
  return std::clamp((*craneTreeAhead - route_->craneReach) * kApproachKmhPerMetre, kCreepKmh, route_->speed);
}

std::string StageDriver::Crane(World& world) {
  game::ZVC_CarControllerV3& truck = *truck_;
  if (!crane_) {
    // Stand still at P before reaching for the crane.
    if (truck.speed > kStandingKmh) {
      ControlHands::Drive(world, 0.f, 1.f, 0.f);
      return {};
    }
    ControlHands::LetGo(world);
    ControlHands::Slide(world, kGearKnob, kKnobP);
    crane_.emplace(route_->craneTree, world.time().timeAsDouble());
    world.log().Info("autopilot: at the crane for " + route_->craneTree);
  }
  if (crane_->Step(world)) return {};
  if (!crane_->problem().empty()) return crane_->problem();
  world.log().Info("autopilot: " + route_->craneTree + " winched free");
  crane_.reset();
  craneDone_ = true;
  ControlHands::Slide(world, kGearKnob, kKnobD);
  RestartStuckClock(world);
  phase_ = Phase::Driving;
  return {};
}

void StageDriver::RestartStuckClock(World& world) {
  stuckFrom_ = truck_->transform().position();
  stuckSince_ = world.time().timeAsDouble();
}

void StageDriver::Cool(World& world) {
  game::ZVC_CarControllerV3& truck = *truck_;
  const Vector3 position = truck.transform().position();
  if (toSpring_ && !standing_) {
    const float ahead = Vector3::Dot(Flat(route_->coolAt - position), Flat(truck.transform().forward()));
    if (ahead > kSpringReach) {
      toSpring_->Update(position);
      const float target = std::clamp(ahead * kApproachKmhPerMetre, kCreepKmh, route_->speed);
      Steer(world, *toSpring_, target);
      return;
    }
  }
  standing_ = true;
  if (ControlHands::Position(world, kGearKnob) != kKnobP && truck.speed > kStandingKmh) {
    ControlHands::Drive(world, 0.f, 1.f, 0.f);
    return;
  }
  // Standing at P the engine cools; hands off the pedals meanwhile.
  ControlHands::LetGo(world);
  ControlHands::Slide(world, kGearKnob, kKnobP);
  if (truck.EngineHeat > kCooledHeat) return;
  ControlHands::Slide(world, kGearKnob, kKnobD);
  if (toSpring_) cooledAtSpring_ = true;
  toSpring_.reset();
  phase_ = Phase::Driving;
}

void StageDriver::Back(World& world) {
  if (world.time().timeAsDouble() >= backingUntil_) {
    ControlHands::Slide(world, kGearKnob, kKnobD);
    stuckSince_ = world.time().timeAsDouble();
    phase_ = Phase::Driving;
    return;
  }
  ControlHands::Slide(world, kGearKnob, kKnobR);
  ControlHands::Drive(world, kBackingGas, 0.f, 0.f);
}

void StageDriver::Steer(World& world, const RouteTracker& tracker, float targetKmh) {
  game::ZVC_CarControllerV3& truck = *truck_;
  const Transform& body = truck.transform();
  const float lookahead = kMinLookahead + kLookaheadPerKmh * truck.speed;
  const float angle = tracker.SteerAngle(body.position(), body.forward(), wheelbase_, lookahead);
  const float t = truck.highspeedsteerAngleAtspeed > 0.f ? truck.speed / truck.highspeedsteerAngleAtspeed : 1.f;
  const float lock = std::max(1.f, mathf::Lerp(truck.steerAngle, truck.highspeedsteerAngle, t));
  const float steer = std::clamp(angle / lock, -1.f, 1.f);
  const Pedals pedals = CruiseControl::For(truck.speed, targetKmh * (1.f - kBendSlowdown * std::abs(steer)));
  ControlHands::Drive(world, pedals.gas, pedals.brake, steer);
}

}  // namespace bw::app
