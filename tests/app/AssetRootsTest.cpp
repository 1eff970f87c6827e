/*
 * Checks which asset folders AssetRoots returns, and in which order, for an installed game, a
 * build folder and an unknown executable folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AssetRoots.h"
#include "tests/support/ProcessRunner.h"

namespace bw::app {
namespace {

namespace fs = std::filesystem;
using Roots = std::vector<fs::path>;

TEST(AssetRoots, InstalledGamesReadBesideTheExecutableAndBuildsReadTheSourceTree) {
  test::TempDir dir;
  const fs::path installed = dir.File("installed");
  // Of the two executable folders, only this one gets data/scenes beside it; the expected roots
  // differ accordingly.
  fs::create_directories(installed / "data/scenes");
  const fs::path buildExe = dir.File("build/app");
  fs::create_directories(buildExe);
  const AssetBuildTree build{"/src/data", "/build/assets"};
  struct Case {
    const char* name;
    std::string assets;
    fs::path exeDir;
    Roots roots;
  } cases[] = {
      {"installed", "", installed, {installed / "data"}},
      {"installed, own data", "/mods/a", installed, {"/mods/a", installed / "data"}},
      {"build folder", "", buildExe, {"/src/data", "/build/assets"}},
      {"build folder, own data", "/mods/a", buildExe, {"/mods/a", "/build/assets"}},
      {"executable not known", "", fs::path(), {"/src/data", "/build/assets"}},
  };
  // The whole list is compared, so order counts: a player's own folder comes first, and in a build
  // it takes the place of /src/data.
  for (const Case& c : cases) EXPECT_EQ(AssetRoots(c.assets, c.exeDir, build), c.roots) << c.name;
}

}  // namespace
}  // namespace bw::app
