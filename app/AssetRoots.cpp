/*
 * Tells an installed game from one run in its build folder by testing for data/scenes beside the
 * executable; the one-argument overload finds that executable and supplies the compiled-in build
 * paths.
 */
#include "app/AssetRoots.h"

#include <system_error>

namespace bw::app {

namespace fs = std::filesystem;

namespace {
fs::path ExecutableDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}
}  // namespace

std::vector<fs::path> AssetRoots(const std::string& assetsDir) {
  return AssetRoots(assetsDir, ExecutableDir(), {BOGWOOD_SOURCE_DATA, BOGWOOD_BUILD_ASSETS});
}

std::vector<fs::path> AssetRoots(const std::string& assetsDir, const fs::path& executableDir,
                                 const AssetBuildTree& build) {
  std::error_code ec;
  // When the executable's path can't be read its folder is empty, and appending "data" to it would
  // test a folder relative to the working directory.
  const fs::path installed = executableDir.empty() ? fs::path() : executableDir / "data";
  const bool isInstalled = !installed.empty() && fs::is_directory(installed / "scenes", ec);
  const fs::path generated = isInstalled ? installed : build.generated;
  const fs::path data = !assetsDir.empty() ? fs::path(assetsDir) : isInstalled ? installed : build.sourceData;
  std::vector<fs::path> roots{data};
  // Installed and without --assets, both are the same folder.
  if (generated != data) roots.push_back(generated);
  return roots;
}

}  // namespace bw::app
