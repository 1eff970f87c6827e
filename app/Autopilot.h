#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/LaneDriver.h"
#include "app/MenuEntry.h"
#include "app/StageDriver.h"
#include "engine/core/Ref.h"
#include "game/flow/GameEngine.h"

namespace bw {
class World;
}

namespace bw::app {

// Plays the game from the stage it is in, as a player would, until it is back at the main menu:
// a run that starts on the start screen or the main menu goes into a level through the menu
// (MenuEntry), each stage is driven along the StageRoute on its root object (StageDriver), the
// finish panel's next control is pressed, and a failed stage goes to the main menu. One line
// per stage goes to `out` and the log: "autopilot: level L stage S finished in T s" or
// "autopilot: level L stage S failed: REASON". A scene with a DriveLane (a test track) is
// driven down its lane until the run ends, which reports the drive (LaneDriver).
class Autopilot {
 public:
  static constexpr double kStageTimeout = 300.0;  // game seconds a stage may take

  explicit Autopilot(std::ostream& out, double stageTimeout = kStageTimeout);

  // Watches the world's scene loads for the main menu; call once before the first frame.
  void Attach(World& world);
  // Call before each frame: the frame's driving goes in with the frame's input.
  void BeforeFrame(World& world);
  // Call when the run ends: a stage still under way counts as failed.
  void EndRun(World& world);

  // Back at the main menu after at least one stage: the run is over.
  bool done() const { return progress_->backAtMenu; }
  // Back at the main menu, and every stage played was finished.
  bool succeeded() const { return lane_ || (done() && failed_ == 0); }

 private:
  enum class Phase { Driving, Passed, Leaving };

  // The stage under way.
  struct StageRun {
    Ref<game::GameEngine> engine;
    int level = 0, stage = 0;
    double startTime = 0;  // game time
    Phase phase = Phase::Driving;
    std::optional<StageDriver> driver;
    double passedAt = 0;  // real time the finish panel showed
    double leftAt = 0;    // real time the way out was taken
  };

  void Step(World& world);
  void BeginStage(World& world, game::GameEngine& engine);
  void WaitForNext(World& world, StageRun& run);
  // The stage has ended (panel, time-out, fault) or was left: false while it goes on.
  bool Ended(World& world, StageRun& run);

  void Finished(World& world, const StageRun& run);
  void Failed(World& world, const StageRun& run, const std::string& reason);
  void GoToMenu(World& world, StageRun& run);
  void Report(World& world, const std::string& line);

  std::ostream& out_;
  double stageTimeout_;
  // Shared with the scene-load listener, which may outlive the autopilot inside the world.
  struct Progress {
    int played = 0;
    bool backAtMenu = false;
  };
  std::shared_ptr<Progress> progress_ = std::make_shared<Progress>();
  std::optional<StageRun> current_;
  std::optional<LaneDriver> lane_;
  std::uint64_t laneLookedIn_ = 0;  // the scene last searched for a lane (a search walks every object)
  MenuEntry entry_;
  int failed_ = 0;
};

}  // namespace bw::app
