#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/flow/StageRoute.h"

namespace bw {
class World;
}

namespace bw::game {
class Hooker;
class TreeHookFinder;
}  // namespace bw::game

namespace bw::app {

// The autopilot at the crane, as a player works it with the truck standing: the search button,
// the marker of the tree the stage names, the winch slider pushed to its end until the hook lets
// the tree go, the slider back. A control that is locked is waited for, not forced. Step it each
// frame until it is done.
class CraneWork {
 public:
  static constexpr double kGiveUpAfter = 60.0;  // game seconds
  static constexpr double kLookSeconds = 1.5;   // a player's look over the markers before picking one
  static constexpr double kMarkerWait = 2.0;    // game seconds after that for the marker to show

  CraneWork(std::string treeName, double startTime);

  // One frame at the crane. Returns false once the work is over (done or given up).
  bool Step(World& world);
  // Why the work was given up, or empty.
  const std::string& problem() const { return problem_; }

 private:
  enum class Task { Search, Pick, Wait, Winch };

  bool GiveUp(std::string why);
  bool PressMarker(game::TreeHookFinder& finder);

  std::string treeName_;
  double startTime_;
  double searchedAt_ = 0;
  Task task_ = Task::Search;
  std::string problem_;
};

}  // namespace bw::app
