/*
 * Step runs a state machine that handles one task per call: the task acts or finds that it must
 * wait, and the next one starts on a later frame. The time limit and the lookup of both crane
 * components come before the task, so each call can end the work whatever it has reached. Success
 * and giving up both return false; problem() tells them apart, since only GiveUp writes it.
 */
#include "app/CraneWork.h"

#include <utility>

#include "app/ControlHands.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/common/OnCanvas.h"
#include "game/logging/Hooker.h"
#include "game/logging/Targetter.h"
#include "game/logging/TreeHookFinder.h"

namespace bw::app {

namespace {

constexpr const char* kSearchButton = "HookButton";
constexpr const char* kWinchSlider = "Power";

}  // namespace

CraneWork::CraneWork(std::string treeName, double startTime)
    : treeName_(std::move(treeName)), startTime_(startTime) {}

bool CraneWork::GiveUp(std::string why) {
  problem_ = std::move(why);
  return false;
}

bool CraneWork::Step(World& world) {
  const double now = world.time().timeAsDouble();
  // Counted from the start of the work, so time spent waiting at a locked button uses up the same
  // allowance.
  if (now - startTime_ > kGiveUpAfter) return GiveUp("the crane did not free the way to " + treeName_);
  auto* finder = game::OnCanvas<game::TreeHookFinder>(world);
  auto* hooker = game::OnCanvas<game::Hooker>(world);
  if (!finder || !hooker) return GiveUp("the level has no crane");
  switch (task_) {
    case Task::Search: {
      GameObject* button = world.Find(kSearchButton);
      if (!button) return GiveUp("no search button");
      // Locked until a lesson unlocks it: wait for that as a player would.
      if (auto* control = button->GetComponent<Button>(); control && !control->IsInteractable()) return true;
      ControlHands::Press(*button);
      searchedAt_ = now;
      task_ = Task::Pick;
      return true;
    }
    case Task::Pick:
      // With the search pressed at 10.0, nothing is tried before 11.5. From then on each frame
      // looks for the marker, and the first failed look after 13.5 gives up.
      if (now - searchedAt_ < kLookSeconds) return true;
      if (PressMarker(*finder)) task_ = Task::Wait;
      else if (now - searchedAt_ > kLookSeconds + kMarkerWait) return GiveUp("no marker for " + treeName_);
      return true;
    case Task::Wait:
      if (hooker->Connected) task_ = Task::Winch;
      return true;
    case Task::Winch:
      // Wait has already seen the hook connected, so a false here means released. Without that
      // state, a hook not yet attached would pass for a finished job.
      if (!hooker->Connected) return false;  // the hook let the tree go: the way is free
      ControlHands::Slide(world, kWinchSlider, 1);
      return true;
  }
  return false;
}

bool CraneWork::PressMarker(game::TreeHookFinder& finder) {
  if (!finder.TreePoints) return false;
  for (Transform* child : finder.TreePoints->transform().children()) {
    auto* marker = child->gameObject().GetComponent<game::Targetter>();
    // Compared by name, so the first marker in child order wins when several trees share it.
    if (!marker || !marker->WorldObject || marker->WorldObject->name != treeName_) continue;
    ControlHands::Press(child->gameObject());
    return true;
  }
  return false;
}

}  // namespace bw::app
