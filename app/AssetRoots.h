#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bw::app {

// The folders of the tree this executable was built in: the source tree's data/ and the assets
// the build generates (fonts copied from the system's packages).
struct AssetBuildTree {
  std::filesystem::path sourceData;
  std::filesystem::path generated;
};

// Folders the resource layer reads from, in order. An installed game keeps everything in data/
// beside its executable, the generated assets merged in. Run from a build folder it reads the
// source tree's data/, then the build's generated assets. `assetsDir` (--assets) replaces the data
// folder and keeps the generated assets as a later folder, so a data folder of one's own need not
// carry the fonts.
std::vector<std::filesystem::path> AssetRoots(const std::string& assetsDir);
std::vector<std::filesystem::path> AssetRoots(const std::string& assetsDir,
                                              const std::filesystem::path& executableDir,
                                              const AssetBuildTree& build);

}  // namespace bw::app
