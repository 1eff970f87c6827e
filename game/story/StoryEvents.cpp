/*
 * Shared steps for story events: recognising the truck, playing a timed talk and activating what
 * follows it.
 */
#include "game/story/StoryEvents.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/SceneError.h"
#include "game/flow/StageReport.h"
#include "game/truck/ZVC_CarControllerV3.h"

namespace bw::game {

ZVC_CarControllerV3* TruckEntering(const Collider& other) {
  return IsTruck(other) ? other.gameObject().GetComponent<ZVC_CarControllerV3>() : nullptr;
}

// The span does not own its lines, so the array behind it must outlive the routine.
Routine TalkThenNext(Component& owner, std::span<const TimedLine> lines, float nextAt) {
  World& world = owner.world();
  float elapsed = 0.f;
  for (const TimedLine& line : lines) {
    // Times count from the start, so each wait is a difference: lines at 2 and 5 wait 2, then 3
    // seconds. They must be in ascending order.
    co_await WaitSeconds{line.at - elapsed};
    elapsed = line.at;
    Speak(world, line.voice, line.key);
  }
  co_await WaitSeconds{nextAt - elapsed};
  ActivateFirstChild(owner);
}

void ActivateFirstChild(Component& owner) {
  Transform& self = owner.transform();
  if (self.childCount() == 0) {
    SceneWarning(owner, "no child to bring on after the event");
    return;
  }
  self.GetChild(0)->gameObject().SetActive(true);
}

}  // namespace bw::game
