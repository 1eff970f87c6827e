#pragma once

#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"

namespace bw::content {

// What level 1 looks and sounds like, added after its world is built: the sky, fog and sun,
// the scenery (ground, trees, rocks), the truck's models, its engine hum and the chase camera.
// Split into several steps so background loading spreads the work over frames. The camera and
// the sound are always made; the rest only when something draws the world.
void AddLevel1VisualSteps(SceneSteps& steps);

// The sky, which is also the fog's colour: far things fade into it.
inline constexpr Color kLevel1Sky{0.63f, 0.72f, 0.79f, 1.f};

}  // namespace bw::content
