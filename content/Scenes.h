#pragma once

#include "engine/core/SceneManager.h"

namespace bw::content {

// The game's build list: 0 start screen, 1 main menu, 2 level 1, then "Loading".
BuildList MakeBuildList();

void AddStartScreenSteps(SceneSteps& steps);
void AddMainMenuSteps(SceneSteps& steps);
void AddLoadingSteps(SceneSteps& steps);

}  // namespace bw::content
