#pragma once

#include "engine/core/SceneManager.h"

namespace bw {
class GameObject;
class Scene;
}  // namespace bw

namespace bw::content {

// Level 1: the valley with the truck, three stages in one scene, the driving screen and the
// in-level menu.
void AddLevel1Steps(SceneSteps& steps);

// Fills stage `index`'s root object with what the stage holds.
using StageFurnisher = void (*)(Scene& scene, GameObject& stage, int index);
// Only the level controller with its stages, driving screen and menu, for scenes that bring
// their own world; stages are furnished when a furnisher is given.
void AddLevel1ControlSteps(SceneSteps& steps, StageFurnisher furnish);

// Stage earnings and the fixed penalties of level 1.
inline constexpr int kLevel1Prices[] = {1000, 1500, 2500};
inline constexpr int kLevel1DamagePenalty = 120;
inline constexpr int kLevel1TimePenalty = 80;

}  // namespace bw::content
