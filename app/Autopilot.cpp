#include "app/Autopilot.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ostream>

#include "app/ControlHands.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/common/SceneNames.h"
#include "game/flow/StageReport.h"

namespace bw::app {

namespace {

constexpr double kPatience = 10.0;  // real seconds to wait for a panel's control or a scene change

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
  if (lane_) {
    Report(world, lane_->Summary(world));
    return;
  }
  if (current_ && current_->phase != Phase::Passed && current_->phase != Phase::Leaving)
    Failed(world, *current_, "the run ended first");
  if (progress_->played == 0) world.log().Warning("autopilot: no stage was played");
  else if (!done()) world.log().Warning("autopilot: the run ended before the main menu");
}

void Autopilot::Step(World& world) {
  // The publisher's panels lie over any scene; the menus wait under them, and driving goes on
  // through a tip (the game runs while it counts down).
  const bool panelShown = entry_.PublisherPanels(world);
  if (current_ && !current_->engine) {
    // The stage's scene is gone: passed stages leave so, others were left before they ended.
    if (current_->phase != Phase::Passed && current_->phase != Phase::Leaving)
      Failed(world, *current_, "the stage was left");
    current_.reset();
  }
  if (lane_) {
    lane_->Step(world);
    return;
  }
  if (!current_) {
    const std::uint64_t scene = world.activeScene().serial();
    game::DriveLane* lane = scene != laneLookedIn_ ? world.FindObjectOfType<game::DriveLane>() : nullptr;
    laneLookedIn_ = scene;
    if (lane) {
      GameObject* truck = world.FindWithTag(game::tags::kPlayer);
      if (auto* car = truck ? truck->GetComponent<game::ZVC_CarControllerV3>() : nullptr) {
        lane_.emplace(*lane, *car, world.time().timeAsDouble());
        return;
      }
      laneLookedIn_ = 0;  // the truck is not there yet: look again next frame
    }
    game::GameEngine* engine = game::LevelController(world);
    if (engine && world.activeScene().buildIndex() >= game::scenes::kFirstLevel && StageStarted(*engine))
      BeginStage(world, *engine);
    else if (progress_->played == 0 && !panelShown)
      entry_.Step(world);
    return;
  }
  StageRun& run = *current_;
  switch (run.phase) {
    case Phase::Driving:
      if (!Ended(world, run)) {
        if (const std::string problem = run.driver->Step(world); !problem.empty()) {
          Failed(world, run, problem);
          GoToMenu(world, run);
        }
      }
      return;
    case Phase::Passed:
      if (!panelShown) WaitForNext(world, run);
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
  GameObject* truck = world.FindWithTag(game::tags::kPlayer);
  run.driver.emplace(engine.Stages[static_cast<size_t>(engine.Stage)]->GetComponent<game::StageRoute>(),
                     truck ? truck->GetComponent<game::ZVC_CarControllerV3>() : nullptr, run.startTime);
  current_ = std::move(run);
  ++progress_->played;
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
  if (reason.empty()) return false;
  ControlHands::LetGo(world);
  Failed(world, run, reason);
  GoToMenu(world, run);
  return true;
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
