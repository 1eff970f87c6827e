/*
 * Looks for a font file at its usual path first, then walks a folder tree for the first regular
 * file of the same name.
 */
#include "engine/render/FontLocator.h"

#include <system_error>

namespace bw {

std::optional<std::filesystem::path> FontLocator::Find(const std::filesystem::path& usual,
                                                       const std::filesystem::path& searchRoot) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::is_regular_file(usual, ec)) return usual;
  const fs::path name = usual.filename();
  if (name.empty()) return std::nullopt;
  // A root that cannot be opened yields the end iterator and sets ec, so the result is nullopt,
  // not an exception.
  fs::recursive_directory_iterator it(searchRoot, fs::directory_options::skip_permission_denied, ec);
  for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec))
    if (it->path().filename() == name && it->is_regular_file(ec)) return it->path();
  return std::nullopt;
}

}  // namespace bw
