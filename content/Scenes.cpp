/*
 * Names the game's scenes and holds the build steps of the start, menu and loading screens.
 * MakeBuildList pairs a scene name with the function that fills its step list. The three screens
 * here each put up a canvas with one flow component, which takes over once the scene runs.
 */
#include "content/Scenes.h"

#include "content/Level1Scene.h"
#include "content/QuickStartMenu.h"
#include "content/UiFactory.h"
#include "engine/core/Scene.h"
#include "game/common/SceneNames.h"
#include "game/flow/LoadNextLevel.h"
#include "game/flow/Loading.h"

namespace bw::content {

// The order of the Add calls counts, because stored level numbers refer to scenes by index; put
// new levels after Level1.
BuildList MakeBuildList() {
  BuildList list;
  list.Add("StartScreen", AddStartScreenSteps);
  list.Add("MainMenu", AddMainMenuSteps);
  list.Add("Level1", AddLevel1Steps);
  // Loaded by name only: an index would make a stored level number past the last level load it.
  list.AddNamed(game::scenes::kLoading, AddLoadingSteps);
  return list;
}

void AddStartScreenSteps(SceneSteps& steps) {
  steps.Add([](Scene& scene) {
    UiFactory ui(scene);
    GameObject& canvas = ui.Canvas("StartCanvas");
    ui.Label(canvas.transform(), "Title", UiPlace::Centered({0, 0}, {900, 120}), "Bogwood", 72).bold = true;
    canvas.AddComponent<game::LoadNextLevel>();
  });
}

void AddMainMenuSteps(SceneSteps& steps) {
  steps.Add([](Scene& scene) {
    UiFactory ui(scene);
    GameObject& canvas = ui.Canvas("Canvas");
    ui.Label(canvas.transform(), "Title", UiPlace::Centered({0, 100}, {900, 100}), "Bogwood", 64).bold = true;
    canvas.AddComponent<QuickStartMenu>();
  });
}

void AddLoadingSteps(SceneSteps& steps) {
  steps.Add([](Scene& scene) {
    UiFactory ui(scene);
    GameObject& canvas = ui.Canvas("LoadingCanvas");
    ui.Panel(canvas.transform(), "Backdrop", UiPlace::Stretch(), Color(0.04f, 0.06f, 0.04f));
    ui.Label(canvas.transform(), "LoadingLabel", UiPlace::Centered({0, 60}, {600, 80}), "Loading", 40);
    // The frame is 8 larger than the bar both ways, which leaves a border of 4 on each side.
    ui.Panel(canvas.transform(), "LoadBarFrame", UiPlace::Centered({0, -40}, {808, 44}), Color(0.2f, 0.2f, 0.2f));
    auto& bar = ui.FillBar(canvas.transform(), "LoadBar", UiPlace::Centered({0, -40}, {800, 36}),
                           Color(0.55f, 0.75f, 0.3f));
    // Loading gets the bar by pointer, so the fill must be created first.
    canvas.AddComponent<game::Loading>().LoadBar = &bar;
  });
}

}  // namespace bw::content
