/*
 * Connects tests to asset folders and scene files: UseGameData sets a world's roots and reads the
 * build list, while the scene functions build a file with the game's content types.
 */
#include "tests/support/TestAssets.h"

#include <stdexcept>

#include "content/types/ContentTypes.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/scene/SceneBuilder.h"
#include "tests/support/TestWorld.h"

namespace bw::test {

std::vector<std::filesystem::path> GameAssetRoots() { return {BOGWOOD_SOURCE_DATA, BOGWOOD_BUILD_ASSETS}; }

std::vector<std::filesystem::path> TestAssetRoots() {
  return {BOGWOOD_TEST_DATA, BOGWOOD_SOURCE_DATA, BOGWOOD_BUILD_ASSETS};
}

BuildList UseGameData(World& world, const std::vector<std::filesystem::path>& roots) {
  Resources::Of(world).SetRoots(roots);
  DataReport report(&world.log());
  BuildList list;
  // The roots must be set by now, as the list is read from them. A failure throws with the first
  // reported error, or "?" if none was recorded.
  if (!content::ReadGameBuildList(world, report, list))
    throw std::runtime_error("the game's build list cannot be read: " +
                             (report.errors().empty() ? std::string("?") : report.errors().front()));
  return list;
}

void AddSceneFile(SceneSteps& steps, const std::string& file) {
  SceneBuilder::AddSteps(steps, content::ContentTypes(), file);
}

void LoadSceneFile(TestWorld& tw, const std::string& file, const SceneBuildOptions& options) {
  BuildList list;
  // Captured by value because the recipe runs later, during the load.
  list.Add("Test", [file, options](SceneSteps& steps) { SceneBuilder::AddSteps(steps, content::ContentTypes(), file, options); });
  tw->scenes().SetBuildList(std::move(list));
  tw->scenes().LoadScene(0);
  tw.Step(2);
}

}  // namespace bw::test
