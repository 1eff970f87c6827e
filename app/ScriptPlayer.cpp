/*
 * Feeds a script's timed actions into the world as input, frame by frame. BeforeFrame first lets
 * go of earlier keys and expired holds, then applies each action that has fallen due. Keys and
 * pointer events go straight to the input queue; the other verbs are posted as input actions that
 * look up their object by name when they run. A hold joins holds_ only once its posted action has
 * found the object, and ReleaseDueHolds takes it out again.
 */
#include "app/ScriptPlayer.h"

#include <algorithm>

#include "app/ControlHands.h"
#include "app/LookCamera.h"
#include "app/ObjectReport.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"

namespace bw::app {

namespace {
// Lets rounding in summed frame times pass: ten steps of 0.1 add up to just under 1.0, yet an
// action at 1.0 is still due.
constexpr double kEpsilon = 1e-9;

// Returns null after logging a warning, and callers then skip the action, so a wrong name does not
// stop the script.
GameObject* FindForScript(World& world, const std::string& name, bool activeOnly) {
  GameObject* obj = world.Find(name);
  if (!obj && !activeOnly) obj = world.FindIncludingInactive(name);
  if (!obj) world.log().Warning("script: no " + std::string(activeOnly ? "active " : "") + "object named '" + name + "'");
  return obj;
}
}  // namespace

void ScriptPlayer::BeforeFrame(World& world, double frameTime) {
  // A key pressed by the script is released one frame later, so it reads as a tap.
  for (const auto& key : keysToRelease_) world.input().QueueKeyUp(key);
  // Must be cleared before Apply adds this frame's keys, or they would never be released.
  keysToRelease_.clear();
  ReleaseDueHolds(world, frameTime);
  // What a player does waits for the scene they are about to see: actions that fall due while a
  // scene loads go in with the first frame after it has switched in.
  if (world.scenes().switching()) return;
  // A long frame can make several actions due; they all go in now, in script order.
  while (next_ < actions_.size() && actions_[next_].time <= frameTime + kEpsilon)
    Apply(world, actions_[next_++], frameTime);
}

void ScriptPlayer::ReleaseDueHolds(World& world, double frameTime) {
  for (auto it = holds_.begin(); it != holds_.end();) {
    if (it->until > frameTime + kEpsilon) {
      ++it;
      continue;
    }
    // Copied out because the entry is erased below, before the posted action may run. The target
    // is tested again inside it.
    Ref<GameObject> target = it->target;
    int id = it->pointerId;
    world.PostInputAction([target, id] {
      if (target) EventSystem::PointerUpOn(*target, id);
    });
    it = holds_.erase(it);
  }
}

void ScriptPlayer::Apply(World& world, const ScriptAction& action, double frameTime) {
  // The posted actions keep this pointer and copies of the values, so the world must outlive them.
  World* w = &world;
  std::string name = action.target;
  switch (action.verb) {
    case ScriptVerb::Key:
      world.input().QueueKeyDown(name);
      keysToRelease_.push_back(name);
      break;
    case ScriptVerb::Press:
      world.PostInputAction([w, name] {
        if (GameObject* obj = FindForScript(*w, name, true)) ControlHands::Press(*obj);
      });
      break;
    case ScriptVerb::Slider: {
      float value = static_cast<float>(action.number);
      world.PostInputAction([w, name, value] {
        if (GameObject* obj = FindForScript(*w, name, false)) {
          if (auto* slider = obj->GetComponent<Slider>())
            slider->SetValue(value);
          else
            w->log().Warning("script: '" + name + "' has no slider");
        }
      });
      break;
    }
    case ScriptVerb::Hold: {
      int id = nextPointerId_++;
      // Held for its full length from when it actually goes down.
      double until = std::max(action.time, frameTime) + action.number;
      // The posted action writes to holds_ through this pointer, so the player must stay in place
      // until it has run.
      auto holds = &holds_;
      world.PostInputAction([w, name, id, until, holds] {
        if (GameObject* obj = FindForScript(*w, name, true)) {
          EventSystem::PointerDownOn(*obj, id);
          holds->push_back({Ref<GameObject>(obj), id, until});
        }
      });
      break;
    }
    case ScriptVerb::Pointer: {
      PointerEvent e;
      // Scripted pointer events share id 0, while holds count up from 100.
      e.id = 0;
      e.position = {action.x, action.y};
      e.phase = action.phase == app::PointerPhase::Down ? bw::PointerPhase::Down
                : action.phase == app::PointerPhase::Up ? bw::PointerPhase::Up
                                                        : bw::PointerPhase::Move;
      world.input().QueuePointer(e);
      break;
    }
    case ScriptVerb::Print:
      world.PostInputAction([w, name] { w->log().Info(DescribeObject(*w, name)); });
      break;
    case ScriptVerb::Look: {
      const Vector3 offset{action.offset[0], action.offset[1], action.offset[2]};
      world.PostInputAction([w, name, offset] {
        if (GameObject* obj = FindForScript(*w, name, false)) LookCamera::Aim(*w, obj->transform(), offset);
      });
      break;
    }
  }
}

}  // namespace bw::app
