#pragma once

#include "engine/core/SceneManager.h"

namespace bw::content {

// Level 1: three stages in one scene, the driving screen and the in-level menu.
void AddLevel1Steps(SceneSteps& steps);

// Stage earnings and the fixed penalties of level 1.
inline constexpr int kLevel1Prices[] = {1000, 1500, 2500};
inline constexpr int kLevel1DamagePenalty = 120;
inline constexpr int kLevel1TimePenalty = 80;

}  // namespace bw::content
