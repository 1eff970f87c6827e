#include "app/Autopilot.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <vector>

#include "app/ControlHands.h"
#include "app/CruiseControl.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/common/SceneNames.h"
#include "game/flow/StageReport.h"
#include "vehicle/ZVC_Wheel.h"

namespace bw::app {

namespace {

constexpr const char* kGearKnob = "GearSlider";
constexpr int kKnobP = 0, kKnobR = 1, kKnobD = 3;

constexpr double kSettleTime = 0.3;       // game seconds the truck is left to settle at the start
constexpr float kMinLookahead = 6.f;      // metres
constexpr float kLookaheadPerKmh = 0.25f;  // metres more per km/h
constexpr float kBendSlowdown = 0.4f;     // share of the speed given up at full lock
constexpr float kHotHeat = 470.f;         // in the warning band: stop and cool wherever the truck is
constexpr float kCooledHeat = 50.f;       // cool down to this before driving on
constexpr float kSpringReach = 1.f;       // metres short of the spring at which to stop
constexpr float kCreepKmh = 4.f;          // slowest approach to the spring
constexpr float kApproachKmhPerMetre = 1.5f;
constexpr float kStandingKmh = 0.5f;
constexpr float kStuckDistance = 1.f;     // under gas the truck gets further than this...
constexpr double kStuckAfter = 5.0;       // ...in this many game seconds, or it is stuck
constexpr double kBackingTime = 3.0;      // game seconds of reversing to get free
constexpr float kBackingGas = 0.7f;
constexpr double kPatience = 10.0;        // real seconds to wait for a panel's control or a scene change
constexpr float kDefaultWheelbase = 4.5f;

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

bool Shown(const Ref<GameObject>& obj) { return obj && obj->activeInHierarchy(); }

bool StageStarted(const game::GameEngine& engine) {
  const int s = engine.Stage;
  return s >= 0 && s < static_cast<int>(engine.Stages.size()) && Shown(engine.Stages[static_cast<size_t>(s)]);
}

bool NamesMenu(const std::string& name) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("menu") != std::string::npos;
}

std::string OneDecimal(double seconds) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", seconds);
  return buf;
}

}  // namespace

Autopilot::Autopilot(std::ostream& out, double stageTimeout) : out_(out), stageTimeout_(stageTimeout) {}

void Autopilot::Attach(World& world) {
  // A main menu loaded in the background is switched in at the start of a frame, and its first
  // Start in that same frame may already move on; the load itself is where it is caught.
  std::weak_ptr<Progress> progress = progress_;
  world.scenes().sceneLoaded.AddListener([progress](Scene& scene) {
    if (auto p = progress.lock(); p && p->played > 0 && scene.buildIndex() == game::scenes::kMainMenu)
      p->backAtMenu = true;
  });
}

void Autopilot::BeforeFrame(World& world) {
  if (progress_->played > 0 && world.activeScene().buildIndex() == game::scenes::kMainMenu)
    progress_->backAtMenu = true;
  if (done()) return;
  // Driving goes in where a player's input does: after the frame's input snapshot, before the
  // truck reads its pedals.
  world.PostInputAction([this, &world] { Step(world); });
}

void Autopilot::EndRun(World& world) {
  if (current_ && current_->phase != Phase::Passed && current_->phase != Phase::Leaving)
    Failed(world, *current_, "the run ended first");
  if (progress_->played == 0) world.log().Warning("autopilot: no stage was played");
  else if (!done()) world.log().Warning("autopilot: the run ended before the main menu");
}

void Autopilot::Step(World& world) {
  if (current_ && !current_->engine) {
    // The stage's scene is gone: passed stages leave so, others were left before they ended.
    if (current_->phase != Phase::Passed && current_->phase != Phase::Leaving)
      Failed(world, *current_, "the stage was left");
    current_.reset();
  }
  if (!current_) {
    game::GameEngine* engine = game::LevelController(world);
    if (engine && world.activeScene().buildIndex() >= game::scenes::kFirstLevel && StageStarted(*engine))
      BeginStage(world, *engine);
    return;
  }
  StageRun& run = *current_;
  switch (run.phase) {
    case Phase::Settling:
    case Phase::Driving:
    case Phase::Cooling:
    case Phase::Backing:
      if (Ended(world, run)) return;
      if (run.phase == Phase::Settling) {
        if (world.time().timeAsDouble() - run.startTime < kSettleTime) return;
        TakeTheWheel(world, run);
        return;
      }
      if (run.phase == Phase::Driving) Drive(world, run);
      else if (run.phase == Phase::Cooling) Cool(world, run);
      else Back(world, run);
      return;
    case Phase::Passed:
      WaitForNext(world, run);
      return;
    case Phase::Leaving:
      if (world.time().realtimeSinceStartup() - run.leftAt > kPatience) {
        world.log().Warning("autopilot: the level did not end; going to the main menu");
        run.engine->ReturnToMenu();
        run.leftAt = world.time().realtimeSinceStartup();
      }
      return;
  }
}

void Autopilot::BeginStage(World& world, game::GameEngine& engine) {
  StageRun run;
  run.engine = &engine;
  run.level = game::scenes::LevelOfBuildIndex(engine.gameObject().scene().buildIndex());
  run.stage = engine.Stage;
  run.startTime = world.time().timeAsDouble();
  run.route = engine.Stages[static_cast<size_t>(engine.Stage)]->GetComponent<game::StageRoute>();
  GameObject* truck = world.FindWithTag(game::tags::kPlayer);
  run.truck = truck ? truck->GetComponent<game::ZVC_CarControllerV3>() : nullptr;
  current_ = std::move(run);
  ++progress_->played;
}

void Autopilot::TakeTheWheel(World& world, StageRun& run) {
  const std::string problem = run.route ? run.route->Problem() : "the stage has no route";
  if (!problem.empty()) {
    Failed(world, run, problem);
    GoToMenu(world, run);
    return;
  }
  // The path starts where the truck stands once its stage has placed it.
  run.tracker.emplace(run.truck->transform().position(), run.route->waypoints);
  run.wheelbase = Wheelbase(*run.truck);
  ControlHands::Slide(world, game::names::kTorqShift, run.route->heavyDrive ? 1 : 0);
  ControlHands::Slide(world, kGearKnob, kKnobD);
  run.phase = Phase::Driving;
}

bool Autopilot::Ended(World& world, StageRun& run) {
  game::GameEngine& engine = *run.engine;
  const double elapsed = world.time().timeAsDouble() - run.startTime;
  if (Shown(engine.PassedObj)) {
    ControlHands::LetGo(world);
    Finished(world, run);
    run.phase = Phase::Passed;
    run.passedAt = world.time().realtimeSinceStartup();
    return true;
  }
  std::string reason;
  // The cause as the failure panel names it.
  if (Shown(engine.FailedObj)) reason = engine.failureCause().empty() ? "no cause given" : engine.failureCause();
  else if (elapsed > stageTimeout_) reason = "timeout";
  else if (!run.truck) reason = "no truck";
  if (reason.empty()) return false;
  ControlHands::LetGo(world);
  Failed(world, run, reason);
  GoToMenu(world, run);
  return true;
}

void Autopilot::Drive(World& world, StageRun& run) {
  game::ZVC_CarControllerV3& truck = *run.truck;
  const game::StageRoute& route = *run.route;
  const Vector3 position = truck.transform().position();
  const double now = world.time().timeAsDouble();
  run.tracker->Update(position);
  ControlHands::Slide(world, kGearKnob, kKnobD);

  const bool springAhead = Vector3::Dot(Flat(route.coolAt - position), Flat(truck.transform().forward())) > 0.f;
  if (route.HasCoolingStop() && !run.cooledAtSpring && truck.EngineHeat >= route.coolHeat && springAhead) {
    run.toSpring.emplace(position, std::vector<Vector3>{route.coolAt});
    run.standing = false;
    run.phase = Phase::Cooling;
    return;
  }
  if (truck.EngineHeat >= kHotHeat) {
    run.toSpring.reset();
    run.standing = false;
    run.phase = Phase::Cooling;
    return;
  }

  // Under gas without getting anywhere: stuck. Crawling through mud still counts as getting on.
  if (truck.gasInput < 0.5f || Vector3::Distance(position, run.stuckFrom) > kStuckDistance) {
    run.stuckFrom = position;
    run.stuckSince = now;
  } else if (now - run.stuckSince > kStuckAfter) {
    run.phaseUntil = now + kBackingTime;
    run.phase = Phase::Backing;
    return;
  }
  Steer(world, run, *run.tracker, route.speed);
}

void Autopilot::Cool(World& world, StageRun& run) {
  game::ZVC_CarControllerV3& truck = *run.truck;
  const Vector3 position = truck.transform().position();
  if (run.toSpring && !run.standing) {
    const float ahead = Vector3::Dot(Flat(run.route->coolAt - position), Flat(truck.transform().forward()));
    if (ahead > kSpringReach) {
      run.toSpring->Update(position);
      const float target = std::clamp(ahead * kApproachKmhPerMetre, kCreepKmh, run.route->speed);
      Steer(world, run, *run.toSpring, target);
      return;
    }
  }
  run.standing = true;
  if (ControlHands::Position(world, kGearKnob) != kKnobP && truck.speed > kStandingKmh) {
    ControlHands::Drive(world, 0.f, 1.f, 0.f);
    return;
  }
  // Standing at P the engine cools; hands off the pedals meanwhile.
  ControlHands::LetGo(world);
  ControlHands::Slide(world, kGearKnob, kKnobP);
  if (truck.EngineHeat > kCooledHeat) return;
  ControlHands::Slide(world, kGearKnob, kKnobD);
  if (run.toSpring) run.cooledAtSpring = true;
  run.toSpring.reset();
  run.phase = Phase::Driving;
}

void Autopilot::Back(World& world, StageRun& run) {
  if (world.time().timeAsDouble() >= run.phaseUntil) {
    ControlHands::Slide(world, kGearKnob, kKnobD);
    run.stuckSince = world.time().timeAsDouble();
    run.phase = Phase::Driving;
    return;
  }
  ControlHands::Slide(world, kGearKnob, kKnobR);
  ControlHands::Drive(world, kBackingGas, 0.f, 0.f);
}

void Autopilot::Steer(World& world, StageRun& run, const RouteTracker& tracker, float targetKmh) {
  game::ZVC_CarControllerV3& truck = *run.truck;
  const Transform& body = truck.transform();
  const float lookahead = kMinLookahead + kLookaheadPerKmh * truck.speed;
  const float angle = tracker.SteerAngle(body.position(), body.forward(), run.wheelbase, lookahead);
  const float t = truck.highspeedsteerAngleAtspeed > 0.f ? truck.speed / truck.highspeedsteerAngleAtspeed : 1.f;
  const float lock = std::max(1.f, mathf::Lerp(truck.steerAngle, truck.highspeedsteerAngle, t));
  const float steer = std::clamp(angle / lock, -1.f, 1.f);
  const Pedals pedals = CruiseControl::For(truck.speed, targetKmh * (1.f - kBendSlowdown * std::abs(steer)));
  ControlHands::Drive(world, pedals.gas, pedals.brake, steer);
}

void Autopilot::WaitForNext(World& world, StageRun& run) {
  game::GameEngine& engine = *run.engine;
  if (Shown(engine.NextLevel)) {
    ControlHands::Press(*engine.NextLevel);
  } else if (world.time().realtimeSinceStartup() - run.passedAt > kPatience) {
    world.log().Warning("autopilot: the finish panel offers no next control; going to the main menu");
    engine.ReturnToMenu();
  } else {
    return;
  }
  run.phase = Phase::Leaving;
  run.leftAt = world.time().realtimeSinceStartup();
}

void Autopilot::GoToMenu(World& world, StageRun& run) {
  run.phase = Phase::Leaving;
  run.leftAt = world.time().realtimeSinceStartup();
  game::GameEngine& engine = *run.engine;
  // Out through the failure panel's own menu control where it shows one, as a player leaves.
  if (Shown(engine.FailedObj))
    for (Button* button : engine.FailedObj->GetComponentsInChildren<Button>())
      if (NamesMenu(button->gameObject().name) && button->IsInteractable()) {
        ControlHands::Press(button->gameObject());
        return;
      }
  engine.ReturnToMenu();
}

void Autopilot::Finished(World& world, const StageRun& run) {
  Report(world, "autopilot: level " + std::to_string(run.level) + " stage " + std::to_string(run.stage) +
                    " finished in " + OneDecimal(world.time().timeAsDouble() - run.startTime) + " s");
}

void Autopilot::Failed(World& world, const StageRun& run, const std::string& reason) {
  ++failed_;
  Report(world, "autopilot: level " + std::to_string(run.level) + " stage " + std::to_string(run.stage) +
                    " failed: " + reason);
}

void Autopilot::Report(World& world, const std::string& line) {
  out_ << line << std::endl;
  world.log().Info(line);
}

}  // namespace bw::app
