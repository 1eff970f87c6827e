#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bw::app {

// Where the game's files are, in the order the resource layer searches them. An installed game
// keeps everything in `data` beside its executable. Run from a build folder it reads the source
// tree's data and, after it, what the build made (fonts copied from the system's packages).
// --assets replaces the data folder and keeps the made files as a later folder, so a data folder
// of one's own need not carry the fonts.
class AssetRoots {
 public:
  struct BuildTree {
    std::filesystem::path sourceData;
    std::filesystem::path generated;
  };

  // The folders of the tree this executable was built in.
  static BuildTree ThisBuild();
  // The folder of the running executable, or empty when it cannot be told.
  static std::filesystem::path ExecutableDir();

  static std::vector<std::filesystem::path> For(const std::string& assetsFlag,
                                                const std::filesystem::path& executableDir,
                                                const BuildTree& build);
};

}  // namespace bw::app
