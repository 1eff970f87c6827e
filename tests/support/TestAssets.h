#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/scene/SceneBuilder.h"

namespace bw {
class TypeRegistry;
class World;
}  // namespace bw

namespace bw::test {

// The game's own data folder, and what the build adds to it (fonts).
std::vector<std::filesystem::path> GameAssetRoots();
// The test data folder (tests/data) over the game's own.
std::vector<std::filesystem::path> TestAssetRoots();
// Points the world's resources at `roots` and returns the game's build list read from them.
BuildList UseGameData(World& world, const std::vector<std::filesystem::path>& roots = GameAssetRoots());
// Builds the scene file with the game's types.
void AddSceneFile(SceneSteps& steps, const std::string& file);

class TestWorld;
// Makes `file` (read through the world's resources) the build list's only scene, built with the
// game's types, loads it and runs two frames so its components have started.
void LoadSceneFile(TestWorld& tw, const std::string& file, const SceneBuildOptions& options);

}  // namespace bw::test
