/*
 * Turns the icon by elapsed time, whatever the frame rate.
 */
#include "game/truck/UIFan.h"

#include "engine/core/World.h"

namespace bw::game {

void UIFan::Update() { transform().Rotate({0.f, 0.f, world().time().deltaTime() * kDegreesPerSecond}); }

}  // namespace bw::game
