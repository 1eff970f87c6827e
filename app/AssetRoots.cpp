#include "app/AssetRoots.h"

#include <system_error>

namespace bw::app {

namespace {
std::filesystem::path ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}
}  // namespace

std::vector<std::filesystem::path> AssetRoots(const std::string& assetsDir) {
  std::vector<std::filesystem::path> roots;
  std::error_code ec;
  if (!assetsDir.empty()) {
    roots.emplace_back(assetsDir);
  } else if (auto installed = ExecutableDir() / "data"; std::filesystem::is_directory(installed / "scenes", ec)) {
    roots.push_back(installed);
  } else {
    roots.emplace_back(BOGWOOD_SOURCE_DATA);
  }
  roots.emplace_back(BOGWOOD_BUILD_ASSETS);
  return roots;
}

}  // namespace bw::app
