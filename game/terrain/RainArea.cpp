/*
 * Turns the screen's water effect on and off as colliders tagged as the player enter and leave.
 */
#include "game/terrain/RainArea.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/SceneNames.h"
#include "game/terrain/WaterEffectEngine.h"

namespace bw::game {

void RainArea::OnTriggerEnter(Collider& other) {
  if (other.gameObject().CompareTag(tags::kPlayer)) SetRain(true);
}

void RainArea::OnTriggerExit(Collider& other) {
  if (other.gameObject().CompareTag(tags::kPlayer)) SetRain(false);
}

void RainArea::SetRain(bool on) {
  // Looked up at each crossing; without the canvas or its effect component nothing happens.
  GameObject* canvas = world().Find(names::kCanvas);
  if (auto* effects = canvas ? canvas->GetComponent<WaterEffectEngine>() : nullptr) effects->Water = on;
}

}  // namespace bw::game
