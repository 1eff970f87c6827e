#pragma once

#include <span>

#include "engine/core/Routine.h"
#include "game/story/StoryVoice.h"

namespace bw {
class Collider;
class Component;
class GameObject;
}  // namespace bw

namespace bw::game {

class ZVC_CarControllerV3;

// One line of a scripted talk, `at` seconds (scaled) after the talk begins.
struct TimedLine {
  float at;
  Voice voice;
  const char* key;
};

// The truck that drove into a story event's volume: the controller on a collider's object tagged
// "Player" (the truck's own root collider), or null.
ZVC_CarControllerV3* TruckEntering(const Collider& other);

// Says each line at its time, then, `nextAt` seconds after the start, brings on the first child
// of the owner's object (what comes after the talk: the stage's finish, a radio call). Game time,
// so a paused game holds the talk where it is.
Routine TalkThenNext(Component& owner, std::span<const TimedLine> lines, float nextAt);

// Brings on the first child of the component's object; one warning when it has none.
void ActivateFirstChild(Component& owner);

}  // namespace bw::game
