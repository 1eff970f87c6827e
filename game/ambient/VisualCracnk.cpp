/*
 * Places the crank each frame from the slider held by the canvas's Hooker, which is looked up once
 * at start.
 */
#include "game/ambient/VisualCracnk.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "game/common/SceneError.h"
#include "game/common/SceneNames.h"
#include "game/logging/Hooker.h"

namespace bw::game {

void VisualCracnk::Start() {
  if (GameObject* canvas = world().Find(names::kCanvas)) myh = canvas->GetComponent<Hooker>();
  if (!myh) SceneWarning(*this, "the crank finds no Hooker on \"Canvas\"; it stays put");
}

void VisualCracnk::Update() {
  const Hooker* hooker = myh.get();
  const Slider* power = hooker ? hooker->Power.get() : nullptr;
  // A slider value of 0.5 gives z = -2.5. Local x and y are forced to zero; without a slider
  // nothing moves.
  if (power) transform().SetLocalPosition({0.f, 0.f, -kTravel * power->value()});
}

}  // namespace bw::game
