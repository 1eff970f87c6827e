#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bw::app {

// Folders the resource layer reads from, in order: `assetsDir` when given, else the installed
// game's data/ beside the executable, else the source tree's data/; then the assets the build
// generates (fonts copied from the system's packages).
std::vector<std::filesystem::path> AssetRoots(const std::string& assetsDir);

}  // namespace bw::app
