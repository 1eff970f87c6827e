#include "app/AssetRoots.h"

#include <system_error>

namespace bw::app {

namespace fs = std::filesystem;

AssetRoots::BuildTree AssetRoots::ThisBuild() { return {BOGWOOD_SOURCE_DATA, BOGWOOD_BUILD_ASSETS}; }

fs::path AssetRoots::ExecutableDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

std::vector<fs::path> AssetRoots::For(const std::string& assetsFlag, const fs::path& executableDir,
                                      const BuildTree& build) {
  std::error_code ec;
  const fs::path installed = executableDir.empty() ? fs::path() : executableDir / "data";
  const bool isInstalled = !installed.empty() && fs::is_directory(installed, ec);
  const fs::path generated = isInstalled ? installed : build.generated;
  const fs::path data = !assetsFlag.empty() ? fs::path(assetsFlag) : isInstalled ? installed : build.sourceData;
  std::vector<fs::path> roots{data};
  if (generated != data) roots.push_back(generated);
  return roots;
}

}  // namespace bw::app
