#pragma once

#include <filesystem>
#include <optional>

namespace bw {

// Finds a font file: at its usual path, or else by its file name anywhere under a folder, for
// systems that keep the same packages' fonts elsewhere.
class FontLocator {
 public:
  static std::optional<std::filesystem::path> Find(const std::filesystem::path& usual,
                                                   const std::filesystem::path& searchRoot);
};

}  // namespace bw
