/*
 * Turns the truck's entering and leaving of a trigger into on and off messages to the canvas.
 */
#include "game/ambient/RainStarter.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/SceneError.h"
#include "game/common/SceneNames.h"

namespace bw::game {

void RainStarter::OnTriggerEnter(Collider& other) {
  if (once || !other.gameObject().CompareTag(tags::kPlayer)) return;
  SetRain(true);
  once = true;
}

// The first truck collider to leave ends the visit, even with others still inside; their exits
// then find `once` false.
void RainStarter::OnTriggerExit(Collider& other) {
  if (!once || !other.gameObject().CompareTag(tags::kPlayer)) return;
  SetRain(false);
  once = false;
}

void RainStarter::SetRain(bool on) {
  GameObject* canvas = world().Find(names::kCanvas);
  if (!canvas) {
    SceneWarning(*this, "the rain zone finds no \"Canvas\" to rain on");
    return;
  }
  canvas->SendMessage(kSetWater, on, SendMessageOptions::DontRequireReceiver);
}

}  // namespace bw::game
